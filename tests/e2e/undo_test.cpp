// Undo and Redo through the real window: every kind of change taken back to exactly the list
// before it (entries, order, selection) and done again, in the sorted list and in the user's
// own order; the Edit menu's texts and greying; a chain of a hundred steps undone and redone;
// and a Clear of 100,000 entries undone while the window keeps answering.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/driver/script_file_names.h"
#include "tests/driver/user_steps.h"

namespace orvelle::e2e {
namespace {

constexpr Command kUndo{"Undo", ID_EDIT_UNDO, false};
constexpr Command kRedo{"Redo", ID_EDIT_REDO, false};

void TypeWithCtrl(const RunningOrvelle& app, WORD key, bool shift = false) {
  if (shift) TypeOnKeyboard(app.Window(), {key}, {VK_CONTROL, VK_SHIFT});
  else TypeOnKeyboard(app.Window(), {key}, {VK_CONTROL});
}

// The Undo and Redo items, as the Edit menu shows them once it opens: texts, and greyed or not.
struct UndoItems {
  std::string undo, redo;
  bool undoGreyed = true, redoGreyed = true;
  bool operator==(const UndoItems& other) const {
    return undo == other.undo && redo == other.redo && undoGreyed == other.undoGreyed &&
           redoGreyed == other.redoGreyed;
  }
};
std::ostream& operator<<(std::ostream& out, const UndoItems& items) {
  return out << "{" << items.undo << (items.undoGreyed ? " (greyed)" : "") << ", " << items.redo
             << (items.redoGreyed ? " (greyed)" : "") << "}";
}

UndoItems UndoItemsOfTheBar(const RunningOrvelle& app) {
  UndoItems items;
  for (const MenuItem& menu : MenuBarOf(app.Window())) {
    for (const MenuItem& item : menu.items) {
      if (item.id == UINT(ID_EDIT_UNDO)) {
        items.undo = item.text;
        items.undoGreyed = (item.state & MF_GRAYED) != 0;
      } else if (item.id == UINT(ID_EDIT_REDO)) {
        items.redo = item.text;
        items.redoGreyed = (item.state & MF_GRAYED) != 0;
      }
    }
  }
  return items;
}

// What would be undone and redone, in the menu's words; an empty name is a greyed item.
UndoItems Expected(const std::string& undone, const std::string& redone) {
  return {"&Undo" + (undone.empty() ? "" : " " + undone) + "\tCtrl+Z",
          "&Redo" + (redone.empty() ? "" : " " + redone) + "\tCtrl+Y", undone.empty(), redone.empty()};
}

// Opens the Edit menu as a user does (Alt+E is the Clear button's: File first, then the one to
// its right) and gives its Undo and Redo items once they show `expected`, or as they show when
// the wait runs out; closes it again.
UndoItems EditMenuShows(const RunningOrvelle& app, const UndoItems& expected) {
  TypeOnKeyboard(app.Window(), {'F'}, {VK_MENU});
  const HWND popup = WaitForMenuPopup(app.Process());
  TypeOnKeyboard(popup, {VK_RIGHT});
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  UndoItems shown = UndoItemsOfTheBar(app);
  while (!(shown == expected) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    shown = UndoItemsOfTheBar(app);
  }
  const HWND editPopup = WaitForMenuPopup(app.Process());
  TypeOnKeyboard(editPopup, {VK_ESCAPE, VK_ESCAPE});
  WaitUntilGone(editPopup, "the Edit menu");
  WaitUntilGone(popup, "the File menu");
  return shown;
}

class Undo : public ::testing::Test {
 protected:
  void Give(const Command& command) {
    app_.Give(command);
    WaitUntilIdle(app_, kWait);
  }
  void KeepOwnOrder() { Give(kKeepSorted); }
  // The list once it shows `expected` (entries and selection), or as it shows when the wait
  // runs out.
  ListState ShownOnce(const ListState& expected) const {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    for (;;) {
      try {
        const ListState shown = app_.Shown();
        if (shown == expected || std::chrono::steady_clock::now() > deadline) return shown;
      } catch (const std::exception&) {
        // An entry went while the list was read (its length read, then no text): read it again.
        if (std::chrono::steady_clock::now() > deadline) throw;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
  }

  RunningOrvelle app_;
};

// --- Every kind of change -------------------------------------------------------------------

// The music of one evening: tracks that are there, one that is gone, one named twice, one moved
// to another folder, and two more to add.
struct Music {
  std::string songs, moved;
  Entries listed;             // what the list holds at first
  std::string b, d;           // files not listed yet
  std::string playlist, m3u;  // playlists of them
};

Music MusicIn(const RunningOrvelle& app) {
  Music music;
  music.songs = app.File("Songs");
  MakeFolder(music.songs);
  music.moved = app.File("New");
  MakeFolder(music.moved);
  for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"}) MakeEmptyFile(music.songs, name);
  MakeEmptyFile(music.moved, "moved.mp3");
  music.listed = {music.songs + "\\e.mp3",     music.songs + "\\a.mp3", music.songs + "\\gone.mp3",
                  app.File("SONGS\\A.MP3"), music.songs + "\\c.mp3", app.File("Old\\moved.mp3")};
  music.b = music.songs + "\\b.mp3";
  music.d = music.songs + "\\d.mp3";
  music.playlist = app.File("more.txt");
  WriteBytes(music.playlist, TextPlaylistBytes({music.d, music.b}));
  music.m3u = app.File("more.m3u8");
  WriteBytes(music.m3u, "#EXTM3U\r\n" + music.d + "\r\n" + music.b + "\r\n");
  return music;
}

// A change as the user makes it, and its name in the Edit menu.
struct Change {
  const char* name;
  const char* step;
  std::function<void(RunningOrvelle& app, const Music& music)> make;
  // The entry selected before it (a drag selects the entry it takes).
  int selected = 1;
};

void Browse(RunningOrvelle& app, const Music& music, const std::string& typed) {
  const FileDialogWindow dialog = app.DialogOf(kBrowse);
  dialog.OpenFolder(music.songs);
  dialog.TypeFileName(typed);
  dialog.Ok();
}

// Changes that both orders take.
const Change kChanges[] = {
    {"BrowseOne", "Add File", [](RunningOrvelle& app, const Music& m) { app.ChooseFile(kBrowse, m.b); }},
    {"BrowseTwo", "Add 2 Files",
     [](RunningOrvelle& app, const Music& m) { Browse(app, m, "\"d.mp3\" \"b.mp3\""); }},
    {"DropTwo", "Add 2 Files", [](RunningOrvelle& app, const Music& m) { DropFiles(app.Window(), {m.d, m.b}); }},
    {"DropOntoTheList", "Add 2 Files",
     [](RunningOrvelle& app, const Music& m) { DropFilesAt(app.List(), 3, {m.d, m.b}); }},
    {"Paste", "Paste",
     [](RunningOrvelle& app, const Music& m) {
       PutTextOnClipboard(m.d + "\r\n" + m.b);
       const int count = ListCount(app.List());
       TypeWithCtrl(app, 'V');
       WaitFor("the pasted entries", [&] { return ListCount(app.List()) == count + 2; });
     }},
    {"Open", "Open mp3.txt", [](RunningOrvelle& app, const Music& m) { app.ChooseFile(kOpen, m.playlist); }},
    {"Import", "Import *.m3u file", [](RunningOrvelle& app, const Music& m) { app.ChooseFile(kImport, m.m3u); }},
    {"Delete", "Delete MP3", [](RunningOrvelle& app, const Music&) { app.Give(kDelete); }},
    {"DeleteKey", "Delete MP3",
     [](RunningOrvelle& app, const Music&) { TypeOnKeyboard(app.Window(), {VK_DELETE}); }},
    {"Cut", "Cut", [](RunningOrvelle& app, const Music&) { TypeWithCtrl(app, 'X'); }},
    {"Clear", "Clear MP3 List", [](RunningOrvelle& app, const Music&) { ClearList(app); }},
    {"RemoveMissing", "Remove Missing Files",
     [](RunningOrvelle& app, const Music&) { app.AskedBy(kRemoveMissing).Press(IDYES); }},
    {"RemoveDuplicates", "Remove Duplicates",
     [](RunningOrvelle& app, const Music&) {
       app.Give(kRemoveDuplicates);
       EXPECT_EQ(TakeMessage(app), "1 duplicate entry was removed.");
     }},
    {"FindMoved", "Find Moved Files",
     [](RunningOrvelle& app, const Music& m) {
       const FileDialogWindow dialog = FileDialogOf(app, kFindMoved);
       dialog.TypeFileName(m.moved);
       dialog.Ok();
       TakeMessage(app);
     }},
};

// Changes only the user's own order takes.
const Change kOwnOrderChanges[] = {
    {"MoveUp", "Move Up", [](RunningOrvelle& app, const Music&) { app.Give(kMoveUp); }},
    {"MoveDownByKey", "Move Down",
     [](RunningOrvelle& app, const Music&) { TypeOnKeyboard(app.Window(), {VK_DOWN}, {VK_MENU}); }},
    {"Drag", "Move Entry",
     [](RunningOrvelle& app, const Music&) {
       const int height = int(::SendMessageW(app.List(), LB_GETITEMHEIGHT, 0, 0));
       DragEntry(app.List(), 0, POINT{40, height * 4 + height / 4});
     },
     0},
    {"Sort", "Sort", [](RunningOrvelle& app, const Music&) { app.Give(kSort); }},
    {"Shuffle", "Shuffle",
     [](RunningOrvelle& app, const Music&) {
       // Until the order is another: one shuffle in 720 gives the same.
       const Entries before = app.ListEntries();
       for (int round = 0; round < 5 && app.ListEntries() == before; ++round) {
         app.Give(kShuffle);
         WaitUntilIdle(app, kWait);
       }
     }},
    {"KeepSorted", "Keep Sorted", [](RunningOrvelle& app, const Music&) { app.Give(kKeepSorted); }},
};

struct ChangeIn {
  Change change;
  bool ownOrder;
};
std::ostream& operator<<(std::ostream& out, const ChangeIn& c) {
  return out << c.change.name << (c.ownOrder ? " in own order" : " kept sorted");
}

class UndoChange : public Undo, public ::testing::WithParamInterface<ChangeIn> {};

// The change undone gives exactly the list before it, the one before is next to undo, and the
// change is next to redo; redone, the list is as the change left it. Ctrl+Z, Ctrl+Y, and
// Ctrl+Shift+Z and the menu's items alike.
TEST_P(UndoChange, UndoGivesTheListBeforeAndRedoTheListAfter) {
  const ChangeIn& c = GetParam();
  if (c.ownOrder) KeepOwnOrder();
  const Music music = MusicIn(app_);
  app_.Load(music.listed);
  app_.Select(c.change.selected);
  const ListState before = app_.Shown();

  c.change.make(app_, music);
  WaitUntilIdle(app_, kWait);
  const ListState after = app_.Shown();
  ASSERT_FALSE(after == before) << "the change changed nothing";
  EXPECT_EQ(EditMenuShows(app_, Expected(c.change.step, "")), Expected(c.change.step, ""));

  TypeWithCtrl(app_, 'Z');
  EXPECT_EQ(ShownOnce(before), before);
  EXPECT_EQ(EditMenuShows(app_, Expected("Open mp3.txt", c.change.step)),
            Expected("Open mp3.txt", c.change.step));

  TypeWithCtrl(app_, 'Y');
  EXPECT_EQ(ShownOnce(after), after);
  Give(kUndo);
  EXPECT_EQ(ShownOnce(before), before);
  TypeWithCtrl(app_, 'Z', true);
  EXPECT_EQ(ShownOnce(after), after);
  Give(kUndo);
  Give(kRedo);
  EXPECT_EQ(ShownOnce(after), after);
  // Undone down to the empty list it started as, nothing is left to undo.
  Give(kUndo);
  Give(kUndo);
  EXPECT_EQ(ShownOnce({}), ListState{});
  EXPECT_EQ(EditMenuShows(app_, Expected("", "Open mp3.txt")), Expected("", "Open mp3.txt"));
  app_.Process().ExpectNoOtherDialog();
}

std::vector<ChangeIn> EveryChangeInEachOrder() {
  std::vector<ChangeIn> cases;
  for (bool ownOrder : {false, true})
    for (const Change& change : kChanges) cases.push_back({change, ownOrder});
  for (const Change& change : kOwnOrderChanges) cases.push_back({change, true});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, UndoChange, ::testing::ValuesIn(EveryChangeInEachOrder()),
                         NamedAfterParameter());

// A new change ends what could be redone; Undo with nothing to undo changes nothing.
TEST_F(Undo, ANewChangeEndsTheRedosAndNothingToUndoDoesNothing) {
  EXPECT_EQ(EditMenuShows(app_, Expected("", "")), Expected("", ""));
  TypeWithCtrl(app_, 'Z');
  TypeWithCtrl(app_, 'Y');
  WaitUntilIdle(app_, kWait);
  EXPECT_EQ(app_.Shown(), ListState{});
  app_.Load({"C:\\Music\\b.mp3", "C:\\Music\\a.mp3"});
  app_.Select(0);
  Give(kDelete);
  TypeWithCtrl(app_, 'Z');
  EXPECT_EQ(ShownOnce({{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"}, 0}),
            (ListState{{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"}, 0}));
  ClearList(app_);
  EXPECT_EQ(EditMenuShows(app_, Expected("Clear MP3 List", "")), Expected("Clear MP3 List", ""));
  TypeWithCtrl(app_, 'Y');  // nothing to redo: the Delete went with the Clear
  WaitUntilIdle(app_, kWait);
  EXPECT_EQ(app_.Shown(), ListState{});
  app_.Process().ExpectNoOtherDialog();
}

// Reopen Last Playlist is one step too: undone, the list is as before it; redone, the last
// list is in again.
TEST(UndoReopen, ReopenLastPlaylistIsUndoneAndRedone) {
  const RunningOrvelle::UserFiles files;
  const Entries last{"C:\\Music\\b.mp3", "C:\\Music\\d.mp3"};
  {
    RunningOrvelle first(files);
    first.Load(last);
    first.AskedBy(kQuitCommand).Press(IDYES);
    first.Process().WaitForExit();
  }
  RunningOrvelle second(files);
  second.Load({"C:\\Music\\c.mp3", "C:\\Music\\a.mp3"});
  second.Select(0);
  const ListState before = second.Shown();
  second.Give(kReopenLast);
  const Entries all{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3", "C:\\Music\\d.mp3"};
  ASSERT_EQ(second.ListOnceItShows(all), all);
  WaitUntilIdle(second, kWait);
  const ListState after = second.Shown();
  EXPECT_EQ(EditMenuShows(second, Expected("Reopen Last Playlist", "")), Expected("Reopen Last Playlist", ""));
  TypeWithCtrl(second, 'Z');
  EXPECT_EQ(second.ListOnceItShows(before.entries), before.entries);
  WaitUntilIdle(second, kWait);
  EXPECT_EQ(second.Shown(), before);
  TypeWithCtrl(second, 'Y');
  EXPECT_EQ(second.ListOnceItShows(after.entries), after.entries);
  WaitUntilIdle(second, kWait);
  EXPECT_EQ(second.Shown(), after);
  second.Process().ExpectNoOtherDialog();
}

// --- A chain of a hundred steps -------------------------------------------------------------

// The list as it stood before and after each step, compared with what the window shows while
// the chain is walked back and forward, and through saved files at both ends.
TEST_F(Undo, AChainOfAHundredStepsUndoesAllAndRedoesAll) {
  KeepOwnOrder();
  Entries entries;
  for (int i = 0; i < 6; ++i) entries.push_back("C:\\Music\\track " + std::to_string(100 + i) + ".mp3");
  app_.Load(entries);
  const std::string firstFile = SaveAndRead(app_, app_.File("first.txt"));
  std::vector<ListState> before, after;
  // Moves, deletes and additions in turn, a hundred of them, each through the window.
  for (int step = 0; step < 100; ++step) {
    const int count = int(app_.ListEntries().size());
    const int at = (step * 7) % (count - 1);
    app_.Select(step % 4 == 1 ? at + 1 : at);  // a move up never from the top, down never from the end
    before.push_back(app_.Shown());
    switch (step % 4) {
      case 0: Give(kMoveDown); break;
      case 1: Give(kMoveUp); break;
      case 2: Give(kDelete); break;
      case 3: {
        const std::string added = app_.File("added " + std::to_string(step) + ".mp3");
        WriteBytes(added, "");
        DropFiles(app_.Window(), {added});
        break;
      }
    }
    WaitUntilIdle(app_, kWait);
    after.push_back(ShownOnce(app_.Shown()));
    ASSERT_FALSE(after.back() == before.back()) << "step " << step << " changed nothing";
  }
  const std::string lastFile = SaveAndRead(app_, app_.File("last.txt"));
  for (int step = 99; step >= 0; --step) {
    TypeWithCtrl(app_, 'Z');
    ASSERT_EQ(ShownOnce(before[size_t(step)]), before[size_t(step)]) << "undoing step " << step;
  }
  EXPECT_EQ(SaveAndRead(app_, app_.File("undone.txt")), firstFile);
  // The load before the chain is the 101st step back.
  EXPECT_EQ(EditMenuShows(app_, Expected("Open mp3.txt", "Move Down")), Expected("Open mp3.txt", "Move Down"));
  for (int step = 0; step < 100; ++step) {
    TypeWithCtrl(app_, 'Y');
    ASSERT_EQ(ShownOnce(after[size_t(step)]), after[size_t(step)]) << "redoing step " << step;
  }
  EXPECT_EQ(SaveAndRead(app_, app_.File("redone.txt")), lastFile);
  app_.Process().ExpectNoOtherDialog();
}

// --- 100,000 entries ------------------------------------------------------------------------

// Clearing 100,000 entries and undoing it brings every entry back in its order, the selected
// one selected; the window answers throughout. Redone, the list is empty again.
TEST_F(Undo, AClearOfAHundredThousandEntriesIsUndoneWhileTheWindowAnswers) {
  KeepOwnOrder();
  Entries entries;
  for (int i = 0; i < 100000; ++i)
    entries.push_back("D:\\Library\\Artist " + std::to_string((i * 7919) % 100000) + "\\track.mp3");
  const std::string playlist = app_.File("library.txt");
  WriteBytes(playlist, TextPlaylistBytes(entries));
  app_.ChooseFile(kOpen, playlist);
  WaitUntilIdle(app_, std::chrono::milliseconds(120000));
  ASSERT_EQ(ListCount(app_.List()), 100000);
  const std::string whole = SaveAndRead(app_, app_.File("whole.txt"));
  ASSERT_EQ(whole, TextPlaylistBytes(entries));
  ::SendMessageW(app_.List(), LB_SETTOPINDEX, 0, 0);  // scrolled to the top, as with the scroll bar
  app_.Select(3);
  ClearList(app_);
  WaitUntilIdle(app_, std::chrono::milliseconds(120000));
  ASSERT_EQ(ListCount(app_.List()), 0);

  TypeWithCtrl(app_, 'Z');
  // The window answers while the entries go back in (AnswerTime fails should it not, within a
  // bound far past any piece's time).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  double longest = 0;
  while ((ListCount(app_.List()) < 100000 || LongWorkWindowOf(app_)) && std::chrono::steady_clock::now() < deadline)
    longest = std::max(longest, AnswerTime(app_.Window(), std::chrono::milliseconds(5000)));
  std::printf("longest answer of the window while a Clear of 100,000 entries was undone: %.1f ms\n",
              longest);
  WaitUntilIdle(app_, std::chrono::milliseconds(120000));
  EXPECT_EQ(app_.Selection(), 3);
  EXPECT_EQ(SaveAndRead(app_, app_.File("undone.txt")), whole);

  TypeWithCtrl(app_, 'Y');
  WaitUntilIdle(app_, std::chrono::milliseconds(120000));
  EXPECT_EQ(ListCount(app_.List()), 0);
  app_.Process().ExpectNoOtherDialog();
}

// A long redo cancelled while the list is still read leaves the list as it was and the step
// there to redo; redone after, it is done. A million entries are read for longer than the
// half second before the progress window shows.
TEST_F(Undo, ALongRedoCancelledLeavesTheListAndTheStep) {
  KeepOwnOrder();
  constexpr int kEntries = 1000000;
  Entries entries;
  for (int i = 0; i < kEntries; ++i) entries.push_back("D:\\Library\\" + std::to_string(i) + ".mp3");
  const std::string playlist = app_.File("library.txt");
  WriteBytes(playlist, TextPlaylistBytes(entries));
  app_.ChooseFile(kOpen, playlist);
  WaitUntilIdle(app_, std::chrono::milliseconds(120000));
  ASSERT_EQ(ListCount(app_.List()), kEntries);
  ClearList(app_);
  WaitUntilIdle(app_, std::chrono::milliseconds(120000));
  TypeWithCtrl(app_, 'Z');
  WaitUntilIdle(app_, std::chrono::milliseconds(120000));
  ASSERT_EQ(ListCount(app_.List()), kEntries);

  TypeWithCtrl(app_, 'Y');
  const HWND progress = WaitFor("the redo's progress window, its Cancel there", [&]() -> HWND {
    const HWND shown = LongWorkWindowOf(app_);
    return shown && IsShown(shown) && ::IsWindowEnabled(Control(shown, IDCANCEL)) ? shown : nullptr;
  }, std::chrono::milliseconds(60000));
  Click(progress, IDCANCEL);
  WaitUntilGone(progress, "the progress window after Cancel");
  WaitUntilIdle(app_, std::chrono::milliseconds(120000));
  EXPECT_EQ(ListCount(app_.List()), kEntries);
  // The open went from the history when the Clear emptied the list: what a million entries'
  // steps hold is more than an empty list's size again, and the newest, the Clear, stays.
  EXPECT_EQ(EditMenuShows(app_, Expected("", "Clear MP3 List")), Expected("", "Clear MP3 List"));

  TypeWithCtrl(app_, 'Y');
  WaitUntilIdle(app_, std::chrono::milliseconds(120000));
  EXPECT_EQ(ListCount(app_.List()), 0);
  app_.Process().ExpectNoOtherDialog();
}

}  // namespace
}  // namespace orvelle::e2e
