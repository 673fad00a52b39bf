// The list box control as the judge of the playlist's order, and entries that make it hard.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hidden_list_boxes.h"

namespace orvelle::test {

using Entries = std::vector<std::wstring>;

// Paths that hold what makes the comparison hard: "-" and "'" that it weighs lightly, case,
// accents, letters it expands, other scripts, shared folders and duplicates.
Entries MixedPaths(size_t count, unsigned seed);

// Every character of the code page alone and among others.
Entries EveryCharacter();

// Characters of other scripts, one outside the basic plane and a combining accent among
// them, alone and among others.
Entries OtherScripts();

// Entries up to as long as one may be, and short ones among them.
Entries LongEntries();

// A set of entries that are hard to order, by name.
struct EntriesCase {
  const char* name;
  Entries (*entries)();
};
void PrintTo(const EntriesCase& c, std::ostream* os);
// Mixed paths with an empty entry, every character, other scripts, long entries.
std::vector<EntriesCase> HardEntryCases();

// Entries the control calls equal, and the order of their UTF-16 text they must stand in.
struct EqualCase {
  const char* name;
  Entries entries;
  Entries expected;
};
void PrintTo(const EqualCase& c, std::ostream* os);
std::vector<EqualCase> EqualCases();

// A list filled one LB_ADDSTRING at a time, and one for asking the control's comparison.
class ControlOrder : public ::testing::Test {
 protected:
  void SetUp() override;

  void AddOneByOne(const Entries& entries) const;

  // Whether the control's comparison calls the two equal: each then goes in front of the other.
  bool ControlCallsEqual(const std::wstring& a, const std::wstring& b) const;
  // Whether it calls every entry equal to the first, or which one it does not.
  ::testing::AssertionResult ControlCallsAllEqual(const Entries& entries) const;

  // The list, each run of entries the control calls equal in the order of their UTF-16 text.
  // Of the naive list, exactly the list the playlist's order must give.
  Entries InPlaylistOrder(const CListBox& list) const;
  Entries NaiveInPlaylistOrder() const { return InPlaylistOrder(naive_); }

  HiddenListBoxes lists_;
  CListBox naive_, scratch_;
};

}  // namespace orvelle::test
