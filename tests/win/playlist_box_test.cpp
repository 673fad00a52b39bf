// The playlist over a real sorted list box: adding, removing, clearing and the selection.
#include "window/playlist_box.h"

#include <gtest/gtest.h>

#include "playlist_test_bed.h"

namespace orvelle {
namespace {

using test::Entries;

class PlaylistBoxTest : public test::PlaylistTestBed {
 protected:
  std::string SelectedText() const { return playlist_.Text(playlist_.Selected()); }
};

TEST_F(PlaylistBoxTest, StartsEmptyWithNothingSelected) {
  EXPECT_EQ(playlist_.Entries(), Entries{});
  EXPECT_EQ(playlist_.Selected(), LB_ERR);
}

TEST_F(PlaylistBoxTest, KeepsEntriesSortedIgnoringCaseWithDuplicates) {
  for (const char* entry : {"c.mp3", "B.mp3", "a.mp3"}) playlist_.Add(entry);
  EXPECT_EQ(playlist_.Entries(), (Entries{"a.mp3", "B.mp3", "c.mp3"}));
  playlist_.Add("a.mp3");
  playlist_.Add("C:\\Music\\x.mp3");
  EXPECT_EQ(playlist_.Entries(), (Entries{"a.mp3", "a.mp3", "B.mp3", "c.mp3", "C:\\Music\\x.mp3"}));
}

TEST_F(PlaylistBoxTest, SelectionFollowsItsEntryWhenOneSortsBefore) {
  playlist_.AddAll({"m.mp3", "x.mp3"});
  list_.SetCurSel(0);
  playlist_.Add("a.mp3");
  EXPECT_EQ(playlist_.Selected(), 1);
  EXPECT_EQ(SelectedText(), "m.mp3");
  playlist_.AddAll({"b.mp3", "c.mp3", "z.mp3"});
  EXPECT_EQ(SelectedText(), "m.mp3");
}

TEST_F(PlaylistBoxTest, RemovesTheSelectedEntryOnly) {
  playlist_.AddAll({"a", "b", "c"});
  playlist_.RemoveSelected();
  EXPECT_EQ(playlist_.Entries(), (Entries{"a", "b", "c"}));
  list_.SetCurSel(1);
  playlist_.RemoveSelected();
  EXPECT_EQ(playlist_.Entries(), (Entries{"a", "c"}));
  EXPECT_EQ(playlist_.Selected(), LB_ERR);
}

TEST_F(PlaylistBoxTest, ClearEmptiesAndIsHarmlessWhenEmpty) {
  playlist_.Clear();
  playlist_.AddAll({"a", "b"});
  list_.SetCurSel(1);
  playlist_.Clear();
  EXPECT_EQ(playlist_.Entries(), Entries{});
  EXPECT_EQ(playlist_.Selected(), LB_ERR);
}

}  // namespace
}  // namespace orvelle
