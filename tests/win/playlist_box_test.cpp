// The playlist over a real sorted list box: adding, removing, clearing and the selection.
#include "window/list/playlist_box.h"

#include <gtest/gtest.h>

#include "playlist_test_bed.h"
#include "utf16_script_names.h"
#include "tests/support/text_conversion.h"

namespace orvelle {
namespace {

using test::Entries;

// The tests change the entries through playlist_ and reach the same list box through list_, which
// sets the selection as a user's click would.
class PlaylistBoxTest : public test::PlaylistTestBed {
 protected:
  // Needs a selection: without one Selected() gives LB_ERR, which is no entry's index.
  std::wstring SelectedText() const { return playlist_.Text(playlist_.Selected()); }
};

TEST_F(PlaylistBoxTest, StartsEmptyWithNothingSelected) {
  EXPECT_EQ(playlist_.Entries(), Entries{});
  EXPECT_EQ(playlist_.Selected(), LB_ERR);
}

TEST_F(PlaylistBoxTest, KeepsEntriesSortedIgnoringCaseWithDuplicates) {
  for (const wchar_t* entry : {L"c.mp3", L"B.mp3", L"a.mp3"}) playlist_.Add(entry);
  EXPECT_EQ(playlist_.Entries(), (Entries{L"a.mp3", L"B.mp3", L"c.mp3"}));
  playlist_.Add(L"a.mp3");
  playlist_.Add(L"C:\\Music\\x.mp3");
  // "c.mp3" stands before "C:\Music\x.mp3" because case does not count and "." sorts before ":".
  EXPECT_EQ(playlist_.Entries(),
            (Entries{L"a.mp3", L"a.mp3", L"B.mp3", L"c.mp3", L"C:\\Music\\x.mp3"}));
}

// The main window's list box is a Unicode window: what goes in comes out the same.
TEST_F(PlaylistBoxTest, KeepsEntriesInEveryScriptWhole) {
  Entries entries;
  for (const test::ScriptName& script : test::ScriptNames())
    entries.push_back(L"C:\\" + script.name + L"\\" + script.name + L".mp3");
  // All but the last go in together and the last one alone, so both ways of adding are covered.
  playlist_.AddAll(Entries(entries.begin(), entries.end() - 1));
  playlist_.Add(entries.back());
  ASSERT_EQ(playlist_.Entries().size(), entries.size());
  for (const std::wstring& entry : entries) {
    // The sorted place of these names is not known here, so each is searched for, with -1 to cover
    // the whole list. The search ignores case, hence the exact comparison afterwards.
    const int index =
        int(list_.SendMessage(LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(entry.c_str())));
    ASSERT_NE(index, LB_ERR) << test::Utf8(entry);
    EXPECT_EQ(playlist_.Text(index), entry);
  }
}

TEST_F(PlaylistBoxTest, SelectionFollowsItsEntryWhenOneSortsBefore) {
  playlist_.AddAll({L"m.mp3", L"x.mp3"});
  list_.SetCurSel(0);
  playlist_.Add(L"a.mp3");
  // "a.mp3" moves "m.mp3" from index 0 to 1; the three added next move it to 3.
  EXPECT_EQ(playlist_.Selected(), 1);
  EXPECT_EQ(SelectedText(), L"m.mp3");
  playlist_.AddAll({L"b.mp3", L"c.mp3", L"z.mp3"});
  EXPECT_EQ(SelectedText(), L"m.mp3");
}

TEST_F(PlaylistBoxTest, RemovesTheSelectedEntryOnly) {
  playlist_.AddAll({L"a", L"b", L"c"});
  // Nothing is selected yet, so this call must leave the list as it is.
  playlist_.RemoveSelected();
  EXPECT_EQ(playlist_.Entries(), (Entries{L"a", L"b", L"c"}));
  list_.SetCurSel(1);
  playlist_.RemoveSelected();
  EXPECT_EQ(playlist_.Entries(), (Entries{L"a", L"c"}));
  // The selection does not pass to a neighbour, so a second removal in a row takes nothing.
  EXPECT_EQ(playlist_.Selected(), LB_ERR);
}

TEST_F(PlaylistBoxTest, ClearEmptiesAndIsHarmlessWhenEmpty) {
  playlist_.Clear();
  playlist_.AddAll({L"a", L"b"});
  list_.SetCurSel(1);
  playlist_.Clear();
  EXPECT_EQ(playlist_.Entries(), Entries{});
  EXPECT_EQ(playlist_.Selected(), LB_ERR);
}

}  // namespace
}  // namespace orvelle
