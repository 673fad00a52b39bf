// The Edit menu's Cut, Copy and Paste through the real window and the display's one clipboard,
// which the test shares with Orvelle as Explorer and an editor share it: files copied as
// Explorer copies them (a wide DROPFILES block), text of several lines, and what Orvelle put
// there read back by this process in both forms Explorer and editors paste.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/driver/script_file_names.h"

namespace orvelle::e2e {
namespace {

// The keys as a person types them, Ctrl held.
void TypeWithCtrl(const RunningOrvelle& app, WORD key) { TypeOnKeyboard(app.Window(), {key}, {VK_CONTROL}); }

class Clipboard : public ::testing::Test {
 protected:
  std::string Folder(const std::string& relative) const {
    MakeFolder(app_.File(relative));
    return app_.File(relative);
  }
  // What the window shows once it shows `expected`, or when the wait runs out.
  ListState ShownOnce(const ListState& expected) const {
    app_.ListOnceItShows(expected.entries);
    return app_.Shown();
  }
  // Music as a user copies it in Explorer: a folder of albums (an album in it, a picture
  // beside the tracks), a playlist and a track of their own. `tracks` are the audio files,
  // with the playlist's entries.
  Entries MusicToCopy(Entries& tracks) const {
    const std::string albums = Folder("Albums");
    const std::string live = Folder("Albums\\Live");
    tracks = {MakeEmptyFile(albums, "01 Opening.mp3"), MakeEmptyFile(live, "02 Encore.flac"),
              MakeEmptyFile(app_.FolderPath(), kScriptNames[3].name), "C:\\Music\\From the list.mp3"};
    MakeEmptyFile(albums, "cover.jpg");
    const std::string playlist = app_.File("party.m3u8");
    WriteBytes(playlist, "#EXTM3U\r\nC:\\Music\\From the list.mp3\r\n");
    return {albums, tracks[2], playlist};
  }

  RunningOrvelle app_;
};

// Pasted, files and folders copied in Explorer go in exactly as a drop of them: the folder
// walked, the playlist imported, the track added, at their sorted places.
TEST_F(Clipboard, PasteOfFilesCopiedInExplorerAddsWhatADropOfThemAdds) {
  Entries tracks;
  const Entries copied = MusicToCopy(tracks);
  const Entries kept{"C:\\Music\\kept.mp3"};
  app_.Load(kept);
  ASSERT_EQ(DropFiles(app_.Window(), copied), app_.Window());
  WaitUntilIdle(app_, kWait);
  const ListState dropped = app_.Shown();
  ASSERT_EQ(dropped.entries.size(), kept.size() + tracks.size()) << dropped;
  for (const std::string& track : tracks)
    EXPECT_NE(std::find(dropped.entries.begin(), dropped.entries.end(), track), dropped.entries.end())
        << track << " not dropped";
  ClearList(app_);
  app_.Load(kept);

  PutFilesOnClipboard(copied);
  TypeWithCtrl(app_, 'V');

  EXPECT_EQ(ShownOnce(dropped), dropped);
  app_.Process().ExpectNoOtherDialog();
  // Pasting takes nothing off the clipboard: a second paste adds the same again.
  EXPECT_EQ(ClipboardFiles(), copied);
}

// Copied text adds the path on each of its lines, as a drop of those paths would; blank lines,
// the blanks around a path and "Copy as path"'s quotes are not part of any.
TEST_F(Clipboard, PasteOfTextAddsThePathOnEachLine) {
  Entries tracks;
  const Entries copied = MusicToCopy(tracks);
  ASSERT_EQ(DropFiles(app_.Window(), copied), app_.Window());
  WaitUntilIdle(app_, kWait);
  const ListState dropped = app_.Shown();
  ASSERT_EQ(dropped.entries.size(), tracks.size()) << dropped;
  ClearList(app_);

  PutTextOnClipboard("  " + copied[0] + "\t\r\n\r\n\"" + copied[1] + "\"\n \r\n" + copied[2]);
  app_.Give(kPaste);

  EXPECT_EQ(ShownOnce(dropped), dropped);
  app_.Process().ExpectNoOtherDialog();
}

// Copy puts the selected entry's path on the clipboard as text, for an editor, and as a file,
// for Explorer to paste; the list stays as it was.
TEST_F(Clipboard, CopyPutsTheSelectedPathThereAsTextAndAsAFile) {
  const std::string song = MakeEmptyFile(Folder("Songs"), kScriptNames[5].name);
  app_.Load({"C:\\Music\\a.mp3", song, "C:\\Music\\z.mp3"});
  const Entries shown = app_.ListEntries();
  app_.Select(int(std::find(shown.begin(), shown.end(), song) - shown.begin()));
  const ListState before = app_.Shown();
  PutTextOnClipboard("what the user copied before");

  TypeWithCtrl(app_, 'C');

  WaitFor("the copied path on the clipboard", [&] { return ClipboardText() == song; });
  EXPECT_EQ(ClipboardFiles(), Entries{song});
  EXPECT_EQ(app_.Shown(), before);
  // Through the menu the same.
  PutTextOnClipboard("again");
  app_.Give(kCopy);
  WaitFor("the path copied from the menu", [&] { return ClipboardText() == song; });
  EXPECT_EQ(ClipboardFiles(), Entries{song});
  app_.Process().ExpectNoOtherDialog();
}

// Cut copies the entry and takes it out of the list, and nothing else: the file stays where it
// is. Pasted again, it is back at its place.
TEST_F(Clipboard, CutCopiesAndTakesTheEntryOutAndPasteBringsItBack) {
  const std::string folder = Folder("Songs");
  const Entries songs{MakeEmptyFile(folder, "a.mp3"), MakeEmptyFile(folder, "b.mp3"),
                      MakeEmptyFile(folder, "c.mp3")};
  app_.Load(songs);
  const ListState whole = app_.Shown();
  app_.Select(1);

  TypeWithCtrl(app_, 'X');

  EXPECT_EQ(app_.ListOnceItShows({songs[0], songs[2]}), (Entries{songs[0], songs[2]}));
  EXPECT_EQ(ClipboardText(), songs[1]);
  EXPECT_EQ(ClipboardFiles(), Entries{songs[1]});
  EXPECT_TRUE(FileExists(songs[1]));

  TypeWithCtrl(app_, 'V');
  EXPECT_EQ(app_.ListOnceItShows(songs), songs);
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.ListEntries(), whole.entries);
}

// --- What the menu offers ---------------------------------------------------------------------

// The Edit menu's Cut, Copy and Paste as they show when it opens (greyed or not), in its order.
std::vector<UINT> EditMenuStates(const RunningOrvelle& app) {
  std::vector<UINT> states;
  for (const MenuItem& menu : MenuBarOf(app.Window()))
    if (menu.text == "&Edit")
      for (const MenuItem& item : menu.items)
        if (item.id == UINT(ID_EDIT_CUT) || item.id == UINT(ID_EDIT_COPY) || item.id == UINT(ID_EDIT_PASTE))
          states.push_back(item.state & MF_GRAYED);
  return states;
}

// Cut and Copy are greyed with nothing selected, Paste with nothing on the clipboard that it
// takes; greyed, their keys and the commands do nothing, and Copy leaves the clipboard alone.
TEST_F(Clipboard, EditMenuGreysWhatCannotBeGiven) {
  const std::string song = MakeEmptyFile(Folder("Songs"), "a.mp3");
  struct Round {
    const char* name;
    bool select;  // once selected, an entry stays so
    void (*fill)(const std::string& song);
    std::vector<UINT> states;  // Cut, Copy, Paste
  };
  const auto empty = [](const std::string&) { EmptyTheClipboard(); };
  const auto text = [](const std::string& s) { PutTextOnClipboard(s); };
  const auto files = [](const std::string& s) { PutFilesOnClipboard({s}); };
  const Round rounds[] = {
      {"nothing selected, nothing on the clipboard", false, empty, {MF_GRAYED, MF_GRAYED, MF_GRAYED}},
      {"text on the clipboard", false, text, {MF_GRAYED, MF_GRAYED, 0}},
      {"an entry selected", true, empty, {0, 0, MF_GRAYED}},
      {"an entry selected, files on the clipboard", true, files, {0, 0, 0}},
  };
  app_.Load({"C:\\Music\\one.mp3", "C:\\Music\\two.mp3"});
  ASSERT_EQ(app_.Selection(), LB_ERR);
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.name);
    if (round.select) app_.Select(0);
    round.fill(song);
    // The menu shows what can be given when it opens: File's first, then the one to its right.
    TypeOnKeyboard(app_.Window(), {'F'}, {VK_MENU});
    const HWND popup = WaitForMenuPopup(app_.Process());
    TypeOnKeyboard(popup, {VK_RIGHT});
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (EditMenuStates(app_) != round.states && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(EditMenuStates(app_), round.states);
    // The Edit menu's popup, where the keys go now.
    const HWND editPopup = WaitForMenuPopup(app_.Process());
    TypeOnKeyboard(editPopup, {VK_ESCAPE, VK_ESCAPE});
    WaitUntilGone(editPopup, "the menu");
    WaitUntilGone(popup, "the File menu");
    if (round.states != std::vector<UINT>{MF_GRAYED, MF_GRAYED, MF_GRAYED}) continue;
    // Greyed, the keys and the commands do nothing.
    const ListState before = app_.Shown();
    for (WORD key : {'X', 'C', 'V'}) TypeWithCtrl(app_, key);
    for (const Command& command : {kCut, kCopy, kPaste}) app_.Give(command);
    WaitUntilIdle(app_, kWait);
    EXPECT_EQ(app_.Shown(), before);
    EXPECT_EQ(ClipboardText(), std::nullopt);
    EXPECT_EQ(ClipboardFiles(), std::nullopt);
    app_.Process().ExpectNoOtherDialog();
  }
}

}  // namespace
}  // namespace orvelle::e2e
