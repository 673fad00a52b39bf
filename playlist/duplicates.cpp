#include "duplicates.h"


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
  // Every key in one text, each upper-cased where it lies, and a table of open addressing
  // over them: a list of a hundred thousand entries makes no small allocation per entry.
  Utf16 keys;
  std::vector<size_t> starts{0};
  starts.reserve(entries.size() + 1);
  size_t units = 0;
  for (const Utf16& entry : entries) units += entry.size();
  keys.reserve(units);
  for (const Utf16& entry : entries) {
    if (IsFullPath(entry) && NeedsFolding(entry)) keys += FoldPath(entry);
    else keys += entry;
    upper(keys.data() + starts.back(), keys.size() - starts.back());
    starts.push_back(keys.size());
  }
  auto key = [&](size_t i) { return Utf16View(keys).substr(starts[i], starts[i + 1] - starts[i]); };

  constexpr size_t kEmpty = SIZE_MAX;
  size_t slots = 16;
  while (slots < entries.size() * 2) slots *= 2;
  std::vector<size_t> table(slots, kEmpty);
  // Whether an entry with the same key was there already; puts it there otherwise.
  auto seen = [&](size_t i) {
    const Utf16View text = key(i);
    size_t hash = 2166136261u;
    for (Utf16Unit unit : text) hash = (hash ^ size_t(unit)) * 16777619u;
    for (size_t slot = hash & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
      if (table[slot] == kEmpty) {
        table[slot] = i;
        return false;
      }
      if (key(table[slot]) == text) return true;
    }
  };

  if (keep < entries.size()) seen(keep);
  std::vector<size_t> duplicates;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i != keep && seen(i)) duplicates.push_back(i);
  }
  return duplicates;
}

}  // namespace orvelle
