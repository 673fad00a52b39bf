#include "duplicates.h"

#include <utility>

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
  JoinedEntries joined;
  size_t units = 0;
  for (const Utf16& entry : entries) units += entry.size();
  joined.text.reserve(units);
  joined.starts.reserve(entries.size() + 1);
  for (const Utf16& entry : entries) joined.Add(entry);
  return DuplicateIndexes(std::move(joined), keep, upper);
}

std::vector<size_t> DuplicateIndexes(JoinedEntries entries, size_t keep, const UpperCase& upper) {
  // Every key in one text, upper-cased in one call, and a table of open addressing over
  // them: a list of a hundred thousand entries makes no small allocation per entry. Most
  // lists hold no path to fold, and then the entries' own text is the keys'.
  const size_t count = entries.Count();
  auto entry = [&](size_t i) {
    return Utf16View(entries.text).substr(entries.starts[i], entries.starts[i + 1] - entries.starts[i]);
  };
  auto folded = [&](size_t i) { return IsFullPath(entry(i)) && NeedsFolding(entry(i)); };
  size_t firstFolded = 0;
  while (firstFolded < count && !folded(firstFolded)) ++firstFolded;
  if (firstFolded < count) {
    JoinedEntries keys;
    keys.text.reserve(entries.text.size());
    keys.starts.reserve(count + 1);
    for (size_t i = 0; i < count; ++i) {
      if (i >= firstFolded && folded(i)) keys.Add(FoldPath(entry(i)));
      else keys.Add(entry(i));
    }
    entries = std::move(keys);
  }
  upper(entries.text.data(), entries.text.size());
  const Utf16& keys = entries.text;
  const std::vector<size_t>& starts = entries.starts;
  auto key = [&](size_t i) { return Utf16View(keys).substr(starts[i], starts[i + 1] - starts[i]); };

  constexpr size_t kEmpty = SIZE_MAX;
  size_t slots = 16;
  while (slots < count * 2) slots *= 2;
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

  if (keep < count) seen(keep);
  std::vector<size_t> duplicates;
  for (size_t i = 0; i < count; ++i) {
    if (i != keep && seen(i)) duplicates.push_back(i);
  }
  return duplicates;
}

}  // namespace orvelle
