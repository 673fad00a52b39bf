#include "duplicates.h"

#include <unordered_set>

#include "ascii.h"
#include "path_folding.h"

namespace orvelle {
namespace {

bool IsFullPath(Utf16View entry) {
  const bool onDrive =
      entry.size() >= 3 && IsAsciiLetter(entry[0]) && entry[1] == ':' && IsSeparator(entry[2]);
  return onDrive || (entry.size() >= 2 && IsSeparator(entry[0]) && IsSeparator(entry[1]));
}

}  // namespace

std::vector<size_t> DuplicateIndexes(const std::vector<Utf16>& entries, size_t keep,
                                     const UpperCase& upper) {
  std::vector<Utf16> keys;
  keys.reserve(entries.size());
  for (const Utf16& entry : entries) {
    const bool fold = IsFullPath(entry) && NeedsFolding(entry);
    keys.push_back(upper(fold ? Utf16View(FoldPath(entry)) : Utf16View(entry)));
  }

  std::unordered_set<Utf16View> seen;
  seen.reserve(keys.size());
  if (keep < keys.size()) seen.insert(keys[keep]);
  std::vector<size_t> duplicates;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i == keep) continue;
    if (!seen.insert(keys[i]).second) duplicates.push_back(i);
  }
  return duplicates;
}

}  // namespace orvelle
