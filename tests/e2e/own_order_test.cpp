// The list in the user's own order, through the real window: "Keep Sorted" and the next
// start, files opened, imported, dropped, saved and exported in their order, Alt+Up and
// Alt+Down, Sort, Shuffle, and every list command keeping the order of what stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/driver/screen_pixels.h"

#include "tests/driver/script_file_names.h"
#include "tests/driver/user_steps.h"

namespace orvelle::e2e {
namespace {

// Far from sorted: every neighbour is out of order, so no way in could sort them by chance.
const Entries kUnsorted{"C:\\Music\\delta.mp3", "C:\\Music\\alpha.mp3", "C:\\Music\\echo.mp3",
                        "C:\\Music\\bravo.mp3", "C:\\Music\\charlie.mp3"};

// The entries as a list kept sorted holds them: the list box's own comparison.
Entries Sorted(Entries entries) {
  std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
    return ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) ==
           CSTR_LESS_THAN;
  });
  return entries;
}

class OwnOrder : public ::testing::Test {
 protected:
  // "Keep Sorted" unchecked, as the user unchecks it.
  void KeepOwnOrder(RunningOrvelle& app) {
    app.Give(kKeepSorted);
    WaitUntilIdle(app, kWait);
    ASSERT_EQ(ListMenuState(app, ID_LIST_KEEP_SORTED) & MF_CHECKED, 0u);
  }
  void SetUp() override { KeepOwnOrder(app_); }

  void Give(const Command& command) {
    app_.Give(command);
    WaitUntilIdle(app_, kWait);
  }
  // Alt and the key, on the keyboard, with the focus in the list.
  void AltAnd(WORD key) {
    TypeOnKeyboard(app_.Window(), {key}, {VK_MENU});
    WaitUntilIdle(app_, kWait);
  }
  void ExportFullPaths(const std::string& path) {
    const FileDialogWindow dialog = FileDialogOf(app_, kExport);
    dialog.ChooseFilter(1);
    dialog.TypeFileName(path);
    dialog.Ok();
    WaitUntilIdle(app_, kWait);
  }

  int EntryHeight() const { return int(::SendMessageW(app_.List(), LB_GETITEMHEIGHT, 0, 0)); }
  // Whether the line across the list shows at the top of the fourth entry, where a drop between
  // the third and the fourth would go.
  bool LineShowsBetweenTheThirdAndTheFourth() const {
    RECT client{};
    ::GetClientRect(app_.List(), &client);
    POINT at{client.right - 3, 3 * EntryHeight()};  // beyond every entry's text
    ::ClientToScreen(app_.List(), &at);
    const Image row = CaptureScreen(RECT{at.x, at.y - 1, at.x + 1, at.y + 1});
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const uint32_t wanted = (GetRValue(highlight) << 16) | (GetGValue(highlight) << 8) | GetBValue(highlight);
    return std::count(row.pixels.begin(), row.pixels.end(), wanted) > 0;
  }

  RunningOrvelle app_;
};

// --- Keep Sorted, and the next start ----------------------------------------------------------

TEST(KeepSorted, IsCheckedAtFirstAndTheChoiceIsTheNextStarts) {
  {
    RunningOrvelle first;
    EXPECT_EQ(ListMenuState(first, ID_LIST_KEEP_SORTED), UINT(MF_CHECKED));
    EXPECT_EQ(KeepSortedRegistryText(), std::nullopt);
    first.Give(kKeepSorted);
    WaitUntilIdle(first, kWait);
    EXPECT_EQ(ListMenuState(first, ID_LIST_KEEP_SORTED) & MF_CHECKED, 0u);
    EXPECT_EQ(KeepSortedRegistryText(), "0");
    Quit(first);

    RunningOrvelle again(RunningOrvelle::KeptSettings{});
    EXPECT_EQ(ListMenuState(again, ID_LIST_KEEP_SORTED) & MF_CHECKED, 0u);
    again.Load(kUnsorted);
    EXPECT_EQ(again.ListEntries(), kUnsorted);
    // Checked again, it sorts the list once, and that too is kept.
    again.Give(kKeepSorted);
    WaitUntilIdle(again, kWait);
    EXPECT_EQ(again.ListEntries(), Sorted(kUnsorted));
    EXPECT_EQ(ListMenuState(again, ID_LIST_KEEP_SORTED), UINT(MF_CHECKED));
    EXPECT_EQ(KeepSortedRegistryText(), "1");
    Quit(again);
  }
  RunningOrvelle third(RunningOrvelle::KeptSettings{});
  third.Load(kUnsorted);
  EXPECT_EQ(third.ListEntries(), Sorted(kUnsorted));
}

// Unchecked, the list stays as it stands; checked, a file saved in its own order comes in
// sorted, as any file does.
TEST_F(OwnOrder, SwitchingOffKeepsTheListAndAFileOpenedSortedComesInSorted) {
  app_.Give(kKeepSorted);
  app_.Load(kUnsorted);
  const ListState sorted = app_.Shown();
  ASSERT_EQ(sorted.entries, Sorted(kUnsorted));
  KeepOwnOrder(app_);
  EXPECT_EQ(app_.Shown(), sorted);

  ClearList(app_);
  app_.Load(kUnsorted);
  const std::string saved = app_.File("own.txt");
  EXPECT_EQ(SaveAndRead(app_, saved), TextPlaylistBytes(kUnsorted));
  ClearList(app_);
  Give(kKeepSorted);
  ChooseFile(app_, kOpen, saved);
  EXPECT_EQ(app_.ListOnceItShows(Sorted(kUnsorted)), Sorted(kUnsorted));
}

// --- Ways in and out --------------------------------------------------------------------------

TEST_F(OwnOrder, OpenedImportedAndDroppedEntriesComeInTheirOrderAndAreSavedAndExportedInIt) {
  app_.Load(kUnsorted);
  EXPECT_EQ(app_.ListEntries(), kUnsorted) << "opened";

  const Entries tracks{"D:\\Album\\03 Third.mp3", "D:\\Album\\01 First.mp3", "D:\\Album\\02 Second.mp3"};
  std::string m3u = "#EXTM3U\r\n";
  for (const std::string& track : tracks) m3u += "#EXTINF:100,x\r\n" + track + "\r\n";
  WriteBytes(app_.File("album.m3u"), m3u);
  ChooseFile(app_, kImport, app_.File("album.m3u"));
  Entries expected = kUnsorted;
  expected.insert(expected.end(), tracks.begin(), tracks.end());
  EXPECT_EQ(app_.ListOnceItShows(expected), expected) << "imported at the end";

  const std::string zulu = app_.File("zulu.mp3"), yankee = app_.File("yankee.mp3");
  for (const std::string& file : {zulu, yankee}) WriteBytes(file, "");
  // Dropped on the window beside the list, on its Browse button.
  DropFilesAt(::GetDlgItem(app_.Window(), IDC_BROWSE_MP3), 5, {zulu, yankee});
  for (const std::string& file : {zulu, yankee}) expected.push_back(file);
  EXPECT_EQ(app_.ListOnceItShows(expected), expected) << "dropped at the end";

  EXPECT_EQ(SaveAndRead(app_, app_.File("saved.txt")), TextPlaylistBytes(expected));
  ExportFullPaths(app_.File("exported.m3u8"));
  std::string exported = "#EXTM3U\r\n";
  for (const std::string& entry : expected) {
    // The imported tracks keep what their #EXTINF lines said (their files are not there).
    if (entry.rfind("D:\\Album\\", 0) == 0) exported += "#EXTINF:100,x\r\n";
    exported += entry + "\r\n";
  }
  EXPECT_EQ(ReadBytes(app_.File("exported.m3u8")), exported);

  // What was saved and exported opens and imports in that order again.
  ClearList(app_);
  ChooseFile(app_, kOpen, app_.File("saved.txt"));
  EXPECT_EQ(app_.ListOnceItShows(expected), expected) << "saved, opened again";
  ClearList(app_);
  ChooseFile(app_, kImport, app_.File("exported.m3u8"));
  EXPECT_EQ(app_.ListOnceItShows(expected), expected) << "exported, imported again";
}

// Names in every script keep the order they were put in, through a save and an open, a move
// and Sort: each name begins with its number, so sorted they stand in the table's order.
TEST_F(OwnOrder, NamesInEveryScriptKeepTheirOrder) {
  Entries table;
  for (const ScriptName& row : kScriptNames) table.push_back(app_.File(row.name));
  const Entries reversed(table.rbegin(), table.rend());
  app_.Load(reversed);
  EXPECT_EQ(app_.ListEntries(), reversed);
  const std::string saved = app_.File("scripts.txt");
  ChooseFile(app_, kSave, saved);
  WaitUntilIdle(app_, kWait);
  ClearList(app_);
  ChooseFile(app_, kOpen, saved);
  EXPECT_EQ(app_.ListOnceItShows(reversed), reversed) << "saved and opened again";
  app_.Select(0);
  WaitFor("the list to take the focus", [&] { return Focus(app_.Window()) == app_.List(); });
  AltAnd(VK_DOWN);
  Entries moved = reversed;
  std::swap(moved[0], moved[1]);
  EXPECT_EQ(app_.Shown(), (ListState{moved, 1}));
  Give(kSort);
  EXPECT_EQ(app_.ListEntries(), table);
}

// --- Alt+Up and Alt+Down ----------------------------------------------------------------------

struct KeyMoveCase {
  const char* name;
  int selected;
  WORD key;
  std::vector<size_t> after;  // the order of kUnsorted's entries then
  int selectedAfter;
};
std::ostream& operator<<(std::ostream& out, const KeyMoveCase& c) { return out << c.name; }

class KeyMove : public OwnOrder, public ::testing::WithParamInterface<KeyMoveCase> {};

TEST_P(KeyMove, MovesTheSelectedEntryByOneKeepingItSelected) {
  app_.Load(kUnsorted);
  app_.Select(GetParam().selected);  // the click puts the focus in the list
  WaitFor("the list to take the focus", [&] { return Focus(app_.Window()) == app_.List(); });
  AltAnd(GetParam().key);
  Entries expected;
  for (size_t index : GetParam().after) expected.push_back(kUnsorted[index]);
  EXPECT_EQ(app_.Shown(), (ListState{expected, GetParam().selectedAfter}));
  // The keys open no menu: the next key goes to the list again.
  EXPECT_EQ(Focus(app_.Window()), app_.List());
  app_.Process().ExpectNoOtherDialog();
}

INSTANTIATE_TEST_SUITE_P(
    Places, KeyMove,
    ::testing::Values(KeyMoveCase{"UpAtTheTop", 0, VK_UP, {0, 1, 2, 3, 4}, 0},
                      KeyMoveCase{"DownAtTheTop", 0, VK_DOWN, {1, 0, 2, 3, 4}, 1},
                      KeyMoveCase{"UpInTheMiddle", 2, VK_UP, {0, 2, 1, 3, 4}, 1},
                      KeyMoveCase{"DownInTheMiddle", 2, VK_DOWN, {0, 1, 3, 2, 4}, 3},
                      KeyMoveCase{"UpAtTheBottom", 4, VK_UP, {0, 1, 2, 4, 3}, 3},
                      KeyMoveCase{"DownAtTheBottom", 4, VK_DOWN, {0, 1, 2, 3, 4}, 4}),
    NamedAfterParameter());

// The menu's items move as the keys do; an entry moved past the list's bottom edge is shown.
TEST_F(OwnOrder, MoveDownFromTheMenuKeepsTheMovedEntryInView) {
  Entries many;
  for (int i = 0; i < 60; ++i) many.push_back("C:\\Music\\" + std::to_string(100 - i) + ".mp3");
  app_.Load(many);
  app_.Select(0);
  for (int i = 0; i < 59; ++i) app_.Give(kMoveDown);
  WaitUntilIdle(app_, kWait);
  Entries expected(many.begin() + 1, many.end());
  expected.push_back(many[0]);
  EXPECT_EQ(app_.Shown(), (ListState{expected, 59}));
  const int top = int(::SendMessageW(app_.List(), LB_GETTOPINDEX, 0, 0));
  EXPECT_GT(top, 0) << "the list did not scroll to the moved entry";
  RECT entry{}, list{};
  ::SendMessageW(app_.List(), LB_GETITEMRECT, 59, LPARAM(&entry));
  ::GetClientRect(app_.List(), &list);
  EXPECT_LE(entry.bottom, list.bottom) << "the moved entry is below the list's edge";
  Give(kMoveUp);
  std::swap(expected[58], expected[59]);
  EXPECT_EQ(app_.Shown(), (ListState{expected, 58}));
}

// --- Dragging with the mouse --------------------------------------------------------------

enum class DropOn { kAboveTheFirst, kBetweenTwo, kBelowTheLast, kOutsideTheList, kEscPressed };

struct DragCase {
  const char* name;
  int from;
  DropOn where;
  std::vector<size_t> after;  // the order of kUnsorted's entries then
};
std::ostream& operator<<(std::ostream& out, const DragCase& c) { return out << c.name; }

class Drag : public OwnOrder, public ::testing::WithParamInterface<DragCase> {
 protected:
  // Where the mouse lets go, in the list's client coordinates.
  POINT DropPoint(DropOn where) const {
    RECT client{};
    ::GetClientRect(app_.List(), &client);
    const int height = EntryHeight();
    switch (where) {
      case DropOn::kAboveTheFirst: return {40, 2};
      case DropOn::kBelowTheLast: return {40, client.bottom - 4};
      case DropOn::kOutsideTheList: return {client.right + 30, 2 * height};
      case DropOn::kBetweenTwo:
      case DropOn::kEscPressed: break;
    }
    return {40, 3 * height};  // between the third and the fourth entry
  }
};

TEST_P(Drag, PutsTheEntryWhereItIsDroppedOrLeavesItWhereItWas) {
  app_.Load(kUnsorted);
  const bool escape = GetParam().where == DropOn::kEscPressed;
  bool lineShown = false;
  DragEntry(app_.List(), GetParam().from, DropPoint(GetParam().where), [&] {
    lineShown = GetParam().where != DropOn::kBetweenTwo || LineShowsBetweenTheThirdAndTheFourth();
    if (escape) TypeOnKeyboard(app_.Window(), {VK_ESCAPE});
  });
  WaitUntilIdle(app_, kWait);
  EXPECT_TRUE(lineShown) << "no line showed where the entry would go";
  Entries expected;
  for (size_t index : GetParam().after) expected.push_back(kUnsorted[index]);
  const ListState after = app_.Shown();
  EXPECT_EQ(after.entries, expected);
  ASSERT_NE(after.selection, LB_ERR);
  EXPECT_EQ(after.entries[size_t(after.selection)], kUnsorted[size_t(GetParam().from)]) << "the dragged entry";
  // Esc ended the drag, not the window: no quit question.
  app_.Process().ExpectNoOtherDialog();
  if (GetParam().where == DropOn::kBetweenTwo) {
    EXPECT_FALSE(LineShowsBetweenTheThirdAndTheFourth()) << "the line stayed after the drop";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, Drag,
    ::testing::Values(DragCase{"AboveTheFirst", 3, DropOn::kAboveTheFirst, {3, 0, 1, 2, 4}},
                      DragCase{"BetweenTwo", 0, DropOn::kBetweenTwo, {1, 2, 0, 3, 4}},
                      DragCase{"BelowTheLast", 1, DropOn::kBelowTheLast, {0, 2, 3, 4, 1}},
                      DragCase{"OutsideTheList", 1, DropOn::kOutsideTheList, {0, 1, 2, 3, 4}},
                      DragCase{"CancelledWithEsc", 1, DropOn::kEscPressed, {0, 1, 2, 3, 4}}),
    NamedAfterParameter());

// Kept sorted, the mouse moves no entry: the list only follows it with its selection.
TEST(DragWhileKeptSorted, MovesNothing) {
  RunningOrvelle app;
  app.Load(kUnsorted);
  const Entries before = app.ListEntries();
  DragEntry(app.List(), 0, POINT{40, int(::SendMessageW(app.List(), LB_GETITEMHEIGHT, 0, 0)) * 4});
  WaitUntilIdle(app, kWait);
  EXPECT_EQ(app.ListEntries(), before);
}

// Files dropped onto the list go in where they fall, in the drop's order; the selected entry
// stays selected. A few among many go in one by one, many among few in one pass.
struct DropPlaceCase {
  const char* name;
  int listed;   // entries in the list before
  int dropped;  // files dropped
  int onEntry;  // on the upper half of this entry
};
std::ostream& operator<<(std::ostream& out, const DropPlaceCase& c) { return out << c.name; }

class DropPlace : public OwnOrder, public ::testing::WithParamInterface<DropPlaceCase> {};

TEST_P(DropPlace, FilesDroppedOntoTheListGoInWhereTheyFall) {
  Entries listed;
  for (int i = 0; i < GetParam().listed; ++i)
    listed.push_back("C:\\Music\\" + std::to_string(900 - i) + ".mp3");
  app_.Load(listed);
  const int selected = 3;  // before the place or after it
  app_.Select(selected);
  Entries dropped;
  for (int i = 0; i < GetParam().dropped; ++i) {
    dropped.push_back(app_.File("dropped " + std::to_string(9 - i) + ".mp3"));
    WriteBytes(dropped.back(), "");
  }
  const int height = int(::SendMessageW(app_.List(), LB_GETITEMHEIGHT, 0, 0));
  DropFilesAt(app_.List(), GetParam().onEntry * height + 2, dropped);
  Entries expected = listed;
  expected.insert(expected.begin() + GetParam().onEntry, dropped.begin(), dropped.end());
  EXPECT_EQ(app_.ListOnceItShows(expected), expected);
  ASSERT_NE(app_.Selection(), LB_ERR);
  EXPECT_EQ(app_.ListEntries()[size_t(app_.Selection())], listed[size_t(selected)]);
}

INSTANTIATE_TEST_SUITE_P(
    Places, DropPlace,
    ::testing::Values(DropPlaceCase{"TwoAmongFive", 5, 2, 2}, DropPlaceCase{"OneAtTheTop", 5, 1, 0},
                      DropPlaceCase{"OneAmongForty", 40, 1, 6}, DropPlaceCase{"ThreeAmongForty", 40, 3, 6}),
    NamedAfterParameter());

// Files dragged from Explorer over the list: a line shows where they would go while they are
// over it, and they go in there; Esc leaves the list as it was. Kept sorted, no line shows
// and they go in at their sorted places.
struct ExplorerDragCase {
  const char* name;
  bool ownOrder;
  DragEnd end;
};
std::ostream& operator<<(std::ostream& out, const ExplorerDragCase& c) { return out << c.name; }

class ExplorerDrag : public OwnOrder, public ::testing::WithParamInterface<ExplorerDragCase> {
 protected:
  void SetUp() override {
    if (GetParam().ownOrder) OwnOrder::SetUp();
  }
};

TEST_P(ExplorerDrag, ShowsWhereTheFilesWouldGoAndPutsThemThere) {
  const ExplorerDragCase& c = GetParam();
  const Entries listed = {"C:\\Music\\e.mp3", "C:\\Music\\d.mp3", "C:\\Music\\c.mp3",
                          "C:\\Music\\b.mp3", "C:\\Music\\a.mp3"};
  app_.Load(listed);
  const Entries dropped = {app_.File("dragged 2.mp3"), app_.File("dragged 1.mp3")};
  for (const std::string& file : dropped) WriteBytes(file, "");
  RECT client{};
  ::GetClientRect(app_.List(), &client);
  const POINT from{client.right + 60, client.bottom / 2};  // beside the list, off it
  bool lineShown = false;
  const DWORD effect = DragFilesOnto(app_.List(), from, POINT{40, 3 * EntryHeight()}, dropped, c.end,
                                     [&] { lineShown = LineShowsBetweenTheThirdAndTheFourth(); });
  WaitUntilIdle(app_, kWait);
  EXPECT_EQ(lineShown, c.ownOrder) << "the line while the files were over the list";
  Entries expected = c.ownOrder ? listed : Sorted(listed);
  if (c.end == DragEnd::kDropped) {
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY)) << "the list took the files as a copy";
    if (c.ownOrder) expected.insert(expected.begin() + 3, dropped.begin(), dropped.end());
    else expected = Sorted([&] { Entries all = listed; all.insert(all.end(), dropped.begin(), dropped.end()); return all; }());
  }
  EXPECT_EQ(app_.ListOnceItShows(expected), expected);
  EXPECT_FALSE(LineShowsBetweenTheThirdAndTheFourth()) << "the line stayed after the drag";
  app_.Process().ExpectNoOtherDialog();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ExplorerDrag,
    ::testing::Values(ExplorerDragCase{"DroppedInOwnOrder", true, DragEnd::kDropped},
                      ExplorerDragCase{"CancelledInOwnOrder", true, DragEnd::kCancelled},
                      ExplorerDragCase{"DroppedWhileKeptSorted", false, DragEnd::kDropped}),
    NamedAfterParameter());

// --- What the menu offers ---------------------------------------------------------------------

// Moves, Sort and Shuffle are greyed, and do nothing, while the list is kept sorted or empty.
TEST(ListOrderMenu, GreysMovesSortAndShuffleWhileTheListIsKeptSortedOrEmpty) {
  RunningOrvelle app;
  const int ordering[] = {ID_LIST_MOVE_UP, ID_LIST_MOVE_DOWN, ID_LIST_SORT, ID_LIST_SHUFFLE};
  const Command commands[] = {kMoveUp, kMoveDown, kSort, kShuffle};
  struct Round {
    const char* name;
    bool unsortFirst;
    bool load;
    UINT state;
  };
  for (const Round& round : {Round{"kept sorted", false, true, MF_GRAYED},
                             Round{"own order, empty", true, false, MF_GRAYED},
                             Round{"own order", false, true, 0}}) {
    SCOPED_TRACE(round.name);
    if (round.unsortFirst) {
      app.Give(kKeepSorted);
      ClearList(app);
    }
    if (round.load) app.Load(kUnsorted);
    // The menu shows what can be given when it opens.
    TypeOnKeyboard(app.Window(), {'L'}, {VK_MENU});
    const HWND popup = WaitForMenuPopup(app.Process());
    for (int id : ordering) EXPECT_EQ(ListMenuState(app, id), round.state) << id;
    CloseMenu(app.Window(), popup);
    if (round.state != MF_GRAYED) continue;
    if (ListCount(app.List()) > 0) app.Select(1);
    const ListState before = app.Shown();
    for (const Command& command : commands) {
      app.Give(command);
      WaitUntilIdle(app, kWait);
      EXPECT_EQ(app.Shown(), before) << command;
    }
    app.Process().ExpectNoOtherDialog();
  }
}

// --- Sort and Shuffle -------------------------------------------------------------------------

TEST_F(OwnOrder, SortThenShuffleThenKeepSorted) {
  Entries entries;
  for (const char* name : {"m", "c", "x", "a", "q", "f", "z", "k", "b", "t", "h", "o"})
    entries.push_back(std::string("C:\\Music\\") + name + ".mp3");
  app_.Load(entries);
  app_.Select(2);  // x.mp3
  Give(kSort);
  const Entries sorted = Sorted(entries);
  EXPECT_EQ(app_.ListEntries(), sorted);
  ASSERT_NE(app_.Selection(), LB_ERR);
  EXPECT_EQ(app_.ListEntries()[size_t(app_.Selection())], entries[2]) << "the selection followed";
  EXPECT_EQ(ListMenuState(app_, ID_LIST_KEEP_SORTED) & MF_CHECKED, 0u) << "Sort keeps no order";

  // Twelve entries have 479,001,600 orders: a shuffle that gives back the sorted one is no
  // shuffle. Each entry is still there once, the selected one still selected.
  Give(kShuffle);
  const Entries shuffled = app_.ListEntries();
  EXPECT_NE(shuffled, sorted);
  EXPECT_EQ(Sorted(shuffled), sorted);
  ASSERT_NE(app_.Selection(), LB_ERR);
  EXPECT_EQ(shuffled[size_t(app_.Selection())], entries[2]);
  // Shuffled again, another order.
  Give(kShuffle);
  EXPECT_NE(app_.ListEntries(), shuffled);

  Give(kKeepSorted);
  EXPECT_EQ(app_.ListEntries(), sorted);
  EXPECT_EQ(ListMenuState(app_, ID_LIST_KEEP_SORTED), UINT(MF_CHECKED));
  EXPECT_EQ(app_.ListEntries()[size_t(app_.Selection())], entries[2]);
}

// Every entry comes first now and then: a shuffle that favoured some order, or left the first
// entry where it was, would not. Each of four comes first a quarter of the time; fewer than 3
// times in 80 happens about once in thirty million runs.
TEST_F(OwnOrder, ShuffleGivesEveryEntryTheFirstPlaceNowAndThen) {
  const Entries entries(kUnsorted.begin(), kUnsorted.begin() + 4);
  app_.Load(entries);
  std::map<std::string, int> first;
  for (int round = 0; round < 80; ++round) {
    Give(kShuffle);
    ++first[app_.ListEntries().front()];
  }
  for (const std::string& entry : entries) EXPECT_GE(first[entry], 3) << entry;
  EXPECT_EQ(Sorted(app_.ListEntries()), Sorted(entries));
}

// --- The list commands keep the order of what stays -------------------------------------------

TEST_F(OwnOrder, DeleteTakesOutOneEntryAndNothingElseMoves) {
  app_.Load(kUnsorted);
  app_.Select(2);
  app_.Give(kDelete);
  Entries expected = kUnsorted;
  expected.erase(expected.begin() + 2);
  EXPECT_EQ(app_.ListOnceItShows(expected), expected);
}

TEST_F(OwnOrder, RemoveDuplicatesKeepsTheFirstOfEachOrTheSelectedOneInTheirOrder) {
  const Entries entries{"C:\\Music\\z.mp3", "C:\\Music\\b.mp3", "c:\\MUSIC\\Z.MP3",
                        "C:\\Music\\a.mp3", "C:\\music\\B.mp3", "C:\\Music\\y.mp3"};
  app_.Load(entries);
  Give(kRemoveDuplicates);
  EXPECT_EQ(TakeMessage(app_), "2 duplicate entries were removed.");
  EXPECT_EQ(app_.ListEntries(),
            (Entries{"C:\\Music\\z.mp3", "C:\\Music\\b.mp3", "C:\\Music\\a.mp3", "C:\\Music\\y.mp3"}));

  ClearList(app_);
  app_.Load(entries);
  app_.Select(4);  // the second name of b.mp3
  Give(kRemoveDuplicates);
  EXPECT_EQ(TakeMessage(app_), "2 duplicate entries were removed.");
  EXPECT_EQ(app_.Shown(), (ListState{{"C:\\Music\\z.mp3", "C:\\Music\\a.mp3", "C:\\music\\B.mp3",
                                      "C:\\Music\\y.mp3"},
                                     2}));
}

TEST_F(OwnOrder, RemoveMissingKeepsTheOrderOfWhatStays) {
  const std::string zulu = app_.File("zulu.mp3"), alpha = app_.File("alpha.mp3");
  for (const std::string& file : {zulu, alpha}) WriteBytes(file, "");
  const std::string gone = app_.File("gone.mp3"), lost = app_.File("lost.mp3");
  app_.Load({gone, zulu, lost, alpha});
  app_.AskedBy(kRemoveMissing).Press(IDYES);
  WaitUntilIdle(app_, kWait);
  EXPECT_EQ(app_.ListEntries(), (Entries{zulu, alpha}));
}

TEST_F(OwnOrder, FindMovedPutsEachFoundEntryAtItsOwnPlace) {
  const std::string kept = app_.File("kept.mp3");
  WriteBytes(kept, "");
  const std::string moved = app_.File("New");
  MakeFolder(moved);
  for (const std::string& file : {moved + "\\zz.mp3", moved + "\\aa.mp3"}) WriteBytes(file, "");
  const std::string old = app_.File("Old");
  app_.Load({old + "\\zz.mp3", kept, old + "\\aa.mp3", old + "\\nowhere.mp3"});
  app_.Select(2);

  const FileDialogWindow dialog = FileDialogOf(app_, kFindMoved);
  dialog.TypeFileName(moved);
  dialog.Ok();
  EXPECT_EQ(TakeMessage(app_).rfind("Of the 3 entries that name no file, 2 were found", 0), 0u);
  EXPECT_EQ(app_.Shown(),
            (ListState{{moved + "\\zz.mp3", kept, moved + "\\aa.mp3", old + "\\nowhere.mp3"}, 2}));
}

}  // namespace
}  // namespace orvelle::e2e
