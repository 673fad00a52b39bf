// Undoing and redoing a step of the list: every kind of change taken back to exactly the list
// before it, and forward again; and the history's bookkeeping and its memory cap.
#include "playlist/list_step.h"
#include "playlist/undo_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <random>
#include <string>

#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using test::U16;
using test::Utf8Of;

std::vector<Utf16> Texts(const EntryBlocks& blocks) {
  std::vector<Utf16> texts(blocks.Count());
  for (size_t i = 0; i < blocks.Count(); ++i) blocks.Read(i, texts[i]);
  return texts;
}

EntryBlocks Blocks(const std::vector<Utf16>& texts) { return EntryBlocks(texts); }

std::vector<Utf16> Names(const std::string& letters) {
  std::vector<Utf16> names;
  for (char letter : letters) names.push_back(U16(u"C:\\Music\\") + Utf16(1, Utf16Unit(letter)) + U16(u".mp3"));
  return names;
}

// A change as the window makes it: the entries at `out` (of the list before) taken out, then
// `came` put in at `in` (of the list after).
struct Change {
  const char* what;
  std::string before;
  std::vector<size_t> out;
  std::vector<size_t> in;
  std::string came;
  std::string after;
};

std::ostream& operator<<(std::ostream& out, const Change& change) { return out << change.what; }

ListStep StepOf(const Change& change) {
  ListStep step;
  step.name = U16(u"Change");
  step.out = change.out;
  std::vector<Utf16> before = Names(change.before);
  for (size_t index : change.out) step.outTexts.Add(before[index]);
  step.in = change.in;
  step.selectedBefore = 1;
  step.selectedAfter = -1;
  step.sortedBefore = false;
  step.sortedAfter = true;
  return step;
}

class StepUndone : public ::testing::TestWithParam<Change> {};

TEST_P(StepUndone, GivesTheListBeforeAndItsReverseTheListAfter) {
  const Change& change = GetParam();
  ListStep step = StepOf(change);
  ASSERT_TRUE(FitsAfter(step, change.after.size()));
  const std::vector<Utf16> before = Names(change.before), after = Names(change.after);
  EntryBlocks undone = Undone(Blocks(after), step);
  EXPECT_EQ(Utf8Of(Texts(undone)), Utf8Of(before));
  // Now the step the other way: from the list before to the list after.
  EXPECT_EQ(step.selectedBefore, -1);
  EXPECT_EQ(step.selectedAfter, 1);
  EXPECT_TRUE(step.sortedBefore);
  EXPECT_FALSE(step.sortedAfter);
  ASSERT_TRUE(FitsAfter(step, change.before.size()));
  EntryBlocks redone = Undone(undone, step);
  EXPECT_EQ(Utf8Of(Texts(redone)), Utf8Of(after));
  // And back again, as often as the user likes.
  EXPECT_EQ(Utf8Of(Texts(Undone(redone, step))), Utf8Of(before));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfChange, StepUndone,
    ::testing::Values(
        Change{"clear", "abcde", {0, 1, 2, 3, 4}, {}, "", ""},
        Change{"delete first", "abcd", {0}, {}, "", "bcd"},
        Change{"delete middle", "abcd", {2}, {}, "", "abd"},
        Change{"delete last", "abcd", {3}, {}, "", "abc"},
        Change{"remove scattered", "abcdefg", {0, 2, 3, 6}, {}, "", "bef"},
        Change{"remove the tail", "abcdefg", {4, 5, 6}, {}, "", "abcd"},
        Change{"add to empty", "", {}, {0, 1, 2}, "xyz", "xyz"},
        Change{"add at start", "abc", {}, {0}, "x", "xabc"},
        Change{"add at end", "abc", {}, {3, 4}, "xy", "abcxy"},
        Change{"add scattered (sorted places)", "bdf", {}, {0, 2, 5}, "ace", "abcdfe"},
        Change{"add a duplicate beside itself", "abc", {}, {2}, "b", "abbc"},
        Change{"replace found", "abcd", {1, 3}, {1, 3}, "xy", "axcy"},
        Change{"move down by one", "abcd", {1}, {2}, "b", "acbd"},
        Change{"move up to the top", "abcd", {3}, {0}, "d", "dabc"},
        Change{"move first to last", "abcd", {0}, {3}, "a", "bcda"},
        Change{"out and in together", "abcdef", {0, 4, 5}, {1, 2}, "xy", "bxycd"}),
    [](const ::testing::TestParamInfo<Change>& info) {
      std::string name = info.param.what;
      std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
      return name;
    });

TEST(StepUndone, AnOrderIsTakenBackAndGivenAgain) {
  const std::vector<Utf16> before = Names("abcdefghij");
  std::vector<size_t> order(before.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::mt19937 engine(7);
  std::shuffle(order.begin(), order.end(), engine);
  std::vector<Utf16> after;
  for (size_t from : order) after.push_back(before[from]);
  ListStep step;
  step.order = order;
  ASSERT_TRUE(FitsAfter(step, after.size()));
  EXPECT_FALSE(FitsAfter(step, after.size() + 1));
  const EntryBlocks undone = Undone(Blocks(after), step);
  EXPECT_EQ(Utf8Of(Texts(undone)), Utf8Of(before));
  EXPECT_EQ(Utf8Of(Texts(Undone(undone, step))), Utf8Of(after));
}

TEST(StepUndone, KeepsWideTextsUnitForUnit) {
  const std::vector<Utf16> before{U16(u"E:\\\u97F3\u697D\\\u66F2.mp3"), U16(u"\U0001F3B5.mp3"), U16(u"D:\\a.mp3")};
  ListStep step;
  step.out = {0, 1};
  step.outTexts.Add(before[0]);
  step.outTexts.Add(before[1]);
  const EntryBlocks undone = Undone(Blocks({before[2]}), step);
  EXPECT_EQ(Utf8Of(Texts(undone)), Utf8Of(before));
}

// A step that does not fit the list as it stands must never be undone onto it.
TEST(StepUndone, AStepThatDoesNotFitTheListIsToldSo) {
  ListStep step;
  step.in = {0, 4};
  EXPECT_FALSE(FitsAfter(step, 4));  // no entry 4
  EXPECT_TRUE(FitsAfter(step, 5));
  step.in = {2, 2};
  EXPECT_FALSE(FitsAfter(step, 5));  // not ascending
  step.in = {};
  step.out = {3};
  EXPECT_FALSE(FitsAfter(step, 5));  // no text for it
  step.outTexts.Add(U16(u"x"));
  EXPECT_TRUE(FitsAfter(step, 3));   // the list before held 4
  EXPECT_FALSE(FitsAfter(step, 2));  // it held only 3: no entry 3 to put back
}

ListStep StepHolding(size_t units, const char16_t* name = u"Step") {
  ListStep step;
  step.name = U16(name);
  step.out = {0};
  step.outTexts.Add(Utf16(units, Utf16Unit('a')));
  return step;
}

TEST(UndoHistory, UndoesNewestFirstAndANewStepEndsTheRedos) {
  UndoHistory history;
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  history.Done(StepHolding(10, u"first"), 0);
  history.Done(StepHolding(10, u"second"), 0);
  EXPECT_EQ(Utf8Of(history.NextToUndo().name), "second");
  history.Undone(Reversed(history.TakeToUndo(), {}), 0);
  EXPECT_EQ(Utf8Of(history.NextToUndo().name), "first");
  EXPECT_EQ(Utf8Of(history.NextToRedo().name), "second");
  history.Redone(Reversed(history.TakeToRedo(), {}), 0);
  EXPECT_FALSE(history.CanRedo());
  history.Undone(Reversed(history.TakeToUndo(), {}), 0);
  history.Done(StepHolding(10, u"third"), 0);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(Utf8Of(history.NextToUndo().name), "third");
  EXPECT_EQ(history.DoneCount(), 2u);
}

TEST(UndoHistory, KeepsAtLeastAHundredStepsOfAShortList) {
  UndoHistory history;
  for (int i = 0; i < 150; ++i) history.Done(StepHolding(100), 100 * 2);
  EXPECT_EQ(history.DoneCount(), 150u);
  for (size_t i = 0; i < UndoHistory::kMostSteps; ++i) history.Done(StepHolding(1), 0);
  EXPECT_EQ(history.DoneCount(), UndoHistory::kMostSteps);
}

// A million-entry list's history holds no more than the list again; the oldest steps go.
TEST(UndoHistory, HoldsNoMoreThanTheListAgainOldestFirst) {
  const size_t listBytes = 4 * UndoHistory::kAlwaysKept;
  UndoHistory history;
  history.Done(StepHolding(UndoHistory::kAlwaysKept, u"oldest"), listBytes);
  for (int i = 0; i < 8; ++i) {
    history.Done(StepHolding(UndoHistory::kAlwaysKept / 2), listBytes);
    EXPECT_LE(history.Bytes(), listBytes);
  }
  EXPECT_NE(Utf8Of(history.NextToUndo().name), "oldest");
  size_t held = 0;
  while (history.CanUndo()) {
    const ListStep step = history.TakeToUndo();
    EXPECT_NE(Utf8Of(step.name), "oldest");
    held += step.Bytes();
  }
  EXPECT_LE(held, listBytes);
  EXPECT_EQ(history.Bytes(), 0u);
}

// Clearing a long list leaves it empty: the Clear itself stays, however large.
TEST(UndoHistory, TheNewestStepStaysWhateverItsSize) {
  UndoHistory history;
  history.Done(StepHolding(100, u"add"), 0);
  history.Done(StepHolding(3 * UndoHistory::kAlwaysKept, u"clear"), 0);
  ASSERT_TRUE(history.CanUndo());
  EXPECT_EQ(Utf8Of(history.NextToUndo().name), "clear");
  EXPECT_EQ(history.DoneCount(), 1u);
  // Undone, its reverse holds the list's texts no more (they are back in the list).
  history.Undone(Reversed(history.TakeToUndo(), {}), 3 * UndoHistory::kAlwaysKept);
  EXPECT_TRUE(history.CanRedo());
  EXPECT_LT(history.Bytes(), UndoHistory::kAlwaysKept);
}

TEST(UndoHistory, ForgetsEverything) {
  UndoHistory history;
  history.Done(StepHolding(10), 0);
  history.Done(StepHolding(10), 0);
  history.Undone(Reversed(history.TakeToUndo(), {}), 0);
  history.Forget();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Bytes(), 0u);
}

}  // namespace
}  // namespace orvelle
