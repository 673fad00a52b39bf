// Entries that name a file another entry names already.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "utf16.h"

namespace orvelle {

// Maps the text in place, unit for unit, to upper case as Windows compares file names (the
// platform gives the system's mapping).
using UpperCase = std::function<void(Utf16Unit* text, size_t size)>;

// The indexes, ascending, of the entries that name the same file as another entry: compared
// as Windows compares file names (ordinal, case ignored through upper), full paths once folded
// as Windows folds them ("C:/Music/./a.mp3" is "c:\music\A.MP3"), anything else as it stands.
// Of each group, the entry at `keep` stays when it is in the group (the selected one, so the
// selection stays), otherwise the first; `keep` may be any index or none (SIZE_MAX). Entries
// in any order: the list's order is not the comparison's.
std::vector<size_t> DuplicateIndexes(const std::vector<Utf16>& entries, size_t keep,
                                     const UpperCase& upper);

// Entries one after another in one text: entry i is text[starts[i], starts[i + 1]).
struct JoinedEntries {
  Utf16 text;
  std::vector<size_t> starts{0};

  size_t Count() const { return starts.size() - 1; }
  void Add(Utf16View entry) {
    text += entry;
    starts.push_back(text.size());
  }
};

// The same of entries kept in one text, which becomes the keys: a long list is read into it
// with no allocation per entry.
std::vector<size_t> DuplicateIndexes(JoinedEntries entries, size_t keep, const UpperCase& upper);

}  // namespace orvelle
