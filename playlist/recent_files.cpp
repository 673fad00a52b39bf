/*
 * Keeps the recent list unique, newest first and capped, and turns it to text and back.
 */
#include "recent_files.h"

#include <algorithm>

#include "lines.h"

namespace orvelle {

std::vector<Utf16> WithRecentFile(std::vector<Utf16> recent, Utf16View path,
                                  const SameName& sameName) {
  // Removing the old place first keeps the cap from costing another file. `path` must not view a
  // string of this list, which the erase may move or free before it is copied.
  recent.erase(std::remove_if(recent.begin(), recent.end(),
                              [&](const Utf16& kept) { return sameName(kept, path); }),
               recent.end());
  recent.insert(recent.begin(), Utf16(path));
  if (recent.size() > kMostRecentFiles) recent.resize(kMostRecentFiles);
  return recent;
}

Utf16 RecentFilesText(const std::vector<Utf16>& recent) {
  Utf16 text;
  for (const Utf16& path : recent) {
    text += path;
    text += Utf16Unit('\n');
  }
  return text;
}

std::vector<Utf16> RecentFilesOf(Utf16View text) {
  std::vector<Utf16> recent;
  for (Utf16View line : SplitLines(text)) {
    if (recent.size() == kMostRecentFiles) break;
    if (!line.empty() && MayBeEntry(line)) recent.emplace_back(line);
  }
  return recent;
}

}  // namespace orvelle
