/*
 * Indexes the files by upper-cased name, counting those that share one, then looks up each missing
 * entry's name in that index. Folders play no part in the match.
 */
#include "moved_files.h"

#include <unordered_map>

#include "path_folding.h"

namespace orvelle {
namespace {

Utf16View NameOf(Utf16View path) {
  size_t start = path.size();
  while (start > 0 && !IsSeparator(path[start - 1])) --start;
  return path.substr(start);
}

}  // namespace

MovedFiles FindMovedFiles(const std::vector<Utf16>& missing, const std::vector<Utf16>& files,
                          const UpperCase& upper) {
  struct Candidates {
    size_t first;
    size_t count;
  };
  std::unordered_map<Utf16, Candidates> byName;
  byName.reserve(files.size());
  auto keyOf = [&](Utf16View name) {
    Utf16 key(name);
    upper(key.data(), key.size());
    return key;
  };
  for (size_t i = 0; i < files.size(); ++i) {
    // A name already present keeps its first index and only its count grows: "C:\a\x.mp3" and
    // "D:\X.mp3" give one key with count 2.
    auto [at, added] = byName.try_emplace(keyOf(NameOf(files[i])), Candidates{i, 0});
    ++at->second.count;
  }
  MovedFiles moved;
  for (size_t i = 0; i < missing.size(); ++i) {
    const Utf16View name = NameOf(missing[i]);
    // A path that is empty or ends in a separator has no name and counts as not found.
    const auto at = name.empty() ? byName.end() : byName.find(keyOf(name));
    if (at == byName.end()) ++moved.notFound;
    else if (at->second.count > 1) ++moved.several;
    else moved.found.push_back({i, files[at->second.first]});
  }
  return moved;
}

}  // namespace orvelle
