#include "tests/support/folder_listing.h"

#include <windows.h>

#include <algorithm>

#include "platform/unique_handle.h"
#include "tests/support/text_conversion.h"

namespace orvelle::test {

std::vector<FolderEntry> FolderEntries(const std::string& folder, const std::string& pattern) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found;
  const afx::UniqueSearch search(::FindFirstFileW(FromUtf8(folder + "\\" + pattern).c_str(), &found));
  if (!search) return entries;
  do {
    const std::string name = Utf8(found.cFileName);
    if (name != "." && name != "..")
      entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (::FindNextFileW(search.Get(), &found));
  return entries;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : FolderEntries(folder)) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace orvelle::test
