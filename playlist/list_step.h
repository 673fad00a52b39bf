// One change of the list, kept for undoing and redoing it: only what the change itself moved,
// never a copy of the whole list.
#pragma once

#include <cstddef>
#include <vector>

#include "entry_blocks.h"
#include "utf16.h"

namespace orvelle {

// The change from the list before to the list after, kept while the list is the one after.
// Entries taken out and put in (a removal, an addition, a move, a replacement) are indexes and
// the texts that went; a new order of every entry (Sort, Shuffle) is that order. The texts of
// the entries put in are in the list itself, so the step does not keep them.
struct ListStep {
  // What the change is called where it is named: "Clear MP3 List".
  Utf16 name;
  // The indexes (ascending, in the list before) of the entries that went, and their texts.
  std::vector<size_t> out;
  EntryBlocks outTexts;
  // The indexes (ascending, in the list after) of the entries that came.
  std::vector<size_t> in;
  // For a new order: for each place of the list after, the place in the list before of the
  // entry there. Empty for any other change.
  std::vector<size_t> order;
  // The selected entry's index before and after (-1 when none was), and whether the list kept
  // itself sorted.
  long selectedBefore = -1;
  long selectedAfter = -1;
  bool sortedBefore = true;
  bool sortedAfter = true;

  // How many entries the list holds after, given how many it held before.
  size_t CountAfter(size_t before) const { return before - out.size() + in.size(); }
  // What the step holds, in bytes.
  size_t Bytes() const;
};

// The step the other way, for undoing `step`: undoing takes out the entries it put in
// (`inTexts`, their texts, in order) and puts back those it took out.
ListStep Reversed(ListStep step, EntryBlocks inTexts);

// Whether the step fits a list of `count` entries as the list after it.
bool FitsAfter(const ListStep& step, size_t count);

// The list before `step`, made from `after`, the list after it; `inTexts` gets the texts of
// the entries the step put in (which the list before has not).
EntryBlocks ListBefore(const EntryBlocks& after, const ListStep& step, EntryBlocks& inTexts);
// The same, and `step` becomes the step the other way (see Reversed), which makes `after`
// from what this gives.
EntryBlocks Undone(const EntryBlocks& after, ListStep& step);

}  // namespace orvelle
