// Adding music the ways people do, through the real window: many files chosen in one Browse,
// files and folders dropped from Explorer (delivered as the system delivers a drop, see
// drops.h), the paths the program is started with, the Delete key in the list, and the list
// exported as M3U and imported again. Each way is compared with what the window's own
// commands give for the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/driver/script_file_names.h"
#include "tests/driver/user_steps.h"
#include "tests/support/text_conversion.h"
#include "tests/support/unix_commands.h"

namespace orvelle::e2e {
namespace {

// A name with a blank and a quote-like character, for folders.
const std::string kOddFolderName = "My \xE2\x80\x99Music\xE2\x80\x99 Folder";

class AddingMusic : public ::testing::Test {
 protected:
  std::string Path(const std::string& relative) const { return app_.File(relative); }
  std::string Folder(const std::string& relative) const {
    MakeFolder(Path(relative));
    return Path(relative);
  }
  std::string EmptyFile(const std::string& relative) const {
    WriteBytes(Path(relative), "");
    return Path(relative);
  }

  // What the window shows once it shows `expected`, or when the wait runs out.
  ListState ShownOnce(const ListState& expected) const {
    app_.ListOnceItShows(expected.entries);
    return app_.Shown();
  }
  ListState Emptied() {
    if (ListCount(app_.List()) > 0) ClearList(app_);
    return app_.Shown();
  }
  // Each file browsed in turn, as before.
  ListState BrowsedOneByOne(const Entries& files) {
    for (const std::string& file : files) {
      const int before = ListCount(app_.List());
      app_.ChooseFile(kBrowse, file);
      WaitFor("the browsed file in the list", [&] { return ListCount(app_.List()) == before + 1; });
    }
    return app_.Shown();
  }
  ListState ThroughCommand(const Command& command, const std::string& file) {
    ChooseFile(app_, command, file);
    WaitUntilIdle(app_, kWait);
    return app_.Shown();
  }
  // What opening a text playlist of the files shows; the list is emptied again afterwards.
  ListState OpenedAsAPlaylist(const Entries& files) {
    WriteBytes(Path("picked.txt"), TextPlaylistBytes(files));
    const ListState opened = ThroughCommand(kOpen, Path("picked.txt"));
    Emptied();
    return opened;
  }
  // Drops the paths on the list, as a user drops them from Explorer.
  void Drop(const Entries& paths, HWND target = nullptr) const {
    ASSERT_EQ(DropFiles(target ? target : app_.List(), paths), app_.Window())
        << "the window does not take files dropped on it";
  }

  RunningOrvelle app_;
};

// --- Browse for MP3 with many files --------------------------------------------------------

TEST_F(AddingMusic, BrowsePicksManyFilesAtOnceAndAddsThemAsOneByOneWould) {
  const std::string folder = Folder(kOddFolderName);
  Entries files{MakeEmptyFile(folder, "plain.mp3")};
  std::string typed = "\"plain.mp3\"";
  for (const ScriptName& name : kScriptNames) {
    files.push_back(MakeEmptyFile(folder, name.name));
    typed += std::string(" \"") + name.name + "\"";
  }
  app_.Load({"C:\\Music\\kept.mp3", "Z:\\last.mp3"});
  app_.Select(1);
  const ListState oneByOne = BrowsedOneByOne(files);
  Emptied();
  app_.Load({"C:\\Music\\kept.mp3", "Z:\\last.mp3"});
  app_.Select(1);

  const FileDialogWindow dialog = app_.DialogOf(kBrowse);
  dialog.OpenFolder(folder);
  dialog.TypeFileName(typed);
  dialog.Ok();

  EXPECT_EQ(ShownOnce(oneByOne), oneByOne);
  app_.Process().ExpectNoOtherDialog();
}

// More names typed than any one path's room holds: the dialog takes them all, none cut off.
TEST_F(AddingMusic, BrowsePicksAThousandFilesWithLongNamesAtOnce) {
  const std::string folder = Folder("Picked");
  Entries files;
  std::string typed;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = std::to_string(1000 + i) + " - A track with a name of some length.mp3";
    files.push_back(MakeEmptyFile(folder, name));
    typed += "\"" + name + "\" ";
  }
  ASSERT_GT(typed.size(), 32768u) << "the names would fit the room of one path";
  const ListState opened = OpenedAsAPlaylist(files);
  ASSERT_EQ(opened.entries.size(), files.size());

  const FileDialogWindow dialog = app_.DialogOf(kBrowse);
  dialog.OpenFolder(folder);
  dialog.TypeFileName(typed);
  dialog.Ok();

  EXPECT_EQ(ShownOnce(opened), opened);
  app_.Process().ExpectNoOtherDialog();
}

// Every file of the type the dialog shows, picked at once with the keys in its folder view; the
// folder in the folder and the picture are not picked.
TEST_F(AddingMusic, BrowsePicksEveryFileTheDialogShowsWithTheKeys) {
  const std::string folder = Folder(kOddFolderName);
  Folder(kOddFolderName + "\\Live.mp3");
  MakeEmptyFile(folder, "cover.jpg");
  Entries files;
  for (int i = 0; i < 40; ++i)
    files.push_back(MakeEmptyFile(folder, "Track " + std::to_string(10 + i) + ".mp3"));
  const ListState opened = OpenedAsAPlaylist(files);
  ASSERT_EQ(opened.entries.size(), files.size());

  const FileDialogWindow dialog = app_.DialogOf(kBrowse);
  dialog.OpenFolder(folder);
  dialog.SelectAllShown();
  dialog.Ok();

  EXPECT_EQ(ShownOnce(opened), opened);
  app_.Process().ExpectNoOtherDialog();
}

// --- Drops ---------------------------------------------------------------------------------

TEST_F(AddingMusic, DroppedFilesAreAddedAsBrowseAddsThem) {
  const std::string folder = Folder(kOddFolderName);
  Entries files{MakeEmptyFile(folder, "a.mp3"), MakeEmptyFile(folder, "B C.MP3"),
                MakeEmptyFile(folder, "cover.jpg")};
  for (const ScriptName& name : kScriptNames) files.push_back(MakeEmptyFile(folder, name.name));
  const ListState browsed = BrowsedOneByOne(files);
  // On the list and on the rest of the window alike.
  for (HWND target : {app_.List(), app_.Window()}) {
    Emptied();
    Drop(files, target);
    EXPECT_EQ(ShownOnce(browsed), browsed);
    app_.Process().ExpectNoOtherDialog();
  }
}

// A tree as music collections are: folders in folders, other files among the music, extensions
// in capitals, a link back up and one out of the tree, a folder that cannot be read.
class DroppedTree : public AddingMusic {
 protected:
  void SetUp() override {
    tree_ = Folder("Music " + kOddFolderName);
    for (const char* folder : {"Sub", "Sub\\Deeper", "Empty"}) MakeFolder(tree_ + "\\" + folder);
    for (const char* other : {"notes.txt", "cover.jpg", "Sub\\list.m3u", "Sub\\Deeper\\h.mp3.part"})
      MakeEmptyFile(tree_, other);
    for (const char* audio : {"a.mp3", "Sub\\B.MP3", "Sub\\c.Flac", "Sub\\d.wma", "Sub\\e.WAV",
                              "Sub\\f.m4a", "Sub\\g.AAC", "Sub\\Deeper\\h.mp3"})
      music_.push_back(MakeEmptyFile(tree_, audio));
    for (const ScriptName& name : kScriptNames)
      music_.push_back(MakeEmptyFile(tree_ + "\\Sub\\Deeper", name.name));
    const std::string outside = Folder("Elsewhere");
    MakeEmptyFile(outside, "outside.mp3");
    links_.push_back(std::make_unique<test::UnixLink>(test::FromUtf8(tree_ + "\\Sub\\Deeper\\Up"),
                                                      test::FromUtf8(tree_)));
    links_.push_back(std::make_unique<test::UnixLink>(test::FromUtf8(tree_ + "\\Away"),
                                                      test::FromUtf8(outside)));
  }

  std::string tree_;
  Entries music_;  // every audio file inside the tree
  std::vector<std::unique_ptr<test::UnixLink>> links_;
};

TEST_F(DroppedTree, AddsEveryAudioFileBelowAsOpeningAListOfThemDoes) {
  WriteBytes(Path("music.txt"), TextPlaylistBytes(music_));
  const ListState opened = ThroughCommand(kOpen, Path("music.txt"));
  ASSERT_EQ(opened.entries.size(), music_.size());
  Emptied();

  Drop({tree_});

  EXPECT_EQ(ShownOnce(opened), opened);
  app_.Process().ExpectNoOtherDialog();
}

TEST_F(DroppedTree, AFolderThatCannotBeReadIsToldOnceAtTheEnd) {
  const test::FolderTooDeepToOpen deep(test::FromUtf8(tree_ + "\\Deep"));
  WriteBytes(Path("music.txt"), TextPlaylistBytes(music_));
  const ListState opened = ThroughCommand(kOpen, Path("music.txt"));
  Emptied();

  Drop({tree_});

  const MessageBoxWindow box = app_.WaitForMessageBox();
  const MessageBoxLook look = LookOf(box);
  EXPECT_EQ(look, Warning(look.text, app_.Window())) << "not a warning of the program";
  // A path that long is shown by its beginning and its end.
  const std::wstring& folder = deep.Deepest();
  const std::string begins = "The folder \"" + test::Utf8(folder.substr(0, 20));
  const std::string ends = test::Utf8(folder.substr(folder.size() - 40)) +
                           "\" could not be read; what it holds is not in the list.\n\n";
  EXPECT_EQ(look.text.compare(0, begins.size(), begins), 0) << look.text;
  const size_t end = look.text.find(ends);
  ASSERT_NE(end, std::string::npos) << look.text;
  EXPECT_GT(look.text.size(), end + ends.size()) << "no reason is given";
  EXPECT_EQ(app_.Shown(), opened) << "the rest of the tree is in the list when it says so";
  box.Press(IDOK);
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), opened);
}

TEST_F(AddingMusic, ADroppedM3u8IsImportedAsImportDoes) {
  Folder("Lists");
  const std::string playlist = Path("Lists\\Road trip.m3u8");
  std::string bytes = "#EXTM3U\r\n#EXTINF:1,x\r\nsong.mp3\r\n..\\up.flac\r\nhttp://radio.example/a\r\n";
  for (const ScriptName& name : kScriptNames) bytes += std::string("C:\\Music\\") + name.name + "\r\n";
  WriteBytes(playlist, bytes);
  const ListState imported = ThroughCommand(kImport, playlist);
  ASSERT_EQ(imported.entries.size(), 3u + std::size(kScriptNames));
  Emptied();

  Drop({playlist});

  EXPECT_EQ(ShownOnce(imported), imported);
  app_.Process().ExpectNoOtherDialog();
}

TEST_F(AddingMusic, ADroppedSavedMp3TxtIsReadAsOpenReadsIt) {
  Entries entries{"C:\\Music\\b.mp3", "C:\\Music\\a.mp3"};
  for (const ScriptName& name : kScriptNames) entries.push_back(std::string("D:\\") + name.name);
  app_.Load(entries);
  SaveAndRead(app_, Path("mp3.txt"));
  Emptied();
  const ListState opened = ThroughCommand(kOpen, Path("mp3.txt"));
  Emptied();

  Drop({Path("mp3.txt")});

  EXPECT_EQ(ShownOnce(opened), opened);
  app_.Process().ExpectNoOtherDialog();
}

TEST_F(AddingMusic, OneDropOfEveryKindAddsWhatTheirCommandsAddTogether) {
  const std::string folder = Folder("Album");
  const Entries inFolder{MakeEmptyFile(folder, "1.mp3"), MakeEmptyFile(folder, "2.FLAC")};
  WriteBytes(Path("list.m3u"), "C:\\Imported\\x.mp3\r\n");
  WriteBytes(Path("mp3.txt"), TextPlaylistBytes({"C:\\Opened\\y.mp3"}));
  WriteBytes(Path("folder.txt"), TextPlaylistBytes(inFolder));
  const std::string single = EmptyFile("single.wav");
  ThroughCommand(kImport, Path("list.m3u"));
  ThroughCommand(kOpen, Path("mp3.txt"));
  ThroughCommand(kOpen, Path("folder.txt"));
  const ListState together = BrowsedOneByOne({single});
  Emptied();

  Drop({Path("list.m3u"), folder, single, Path("mp3.txt")});

  EXPECT_EQ(ShownOnce(together), together);
  app_.Process().ExpectNoOtherDialog();
}

TEST_F(AddingMusic, ADroppedPlaylistThatCannotBeReadIsToldAsImportTellsIt) {
  const std::string missing = Path("missing.m3u");
  ChooseFile(app_, kImport, missing);
  const std::string importSays = TakeMessage(app_);
  EXPECT_EQ(importSays, CouldNotOpenMessage(missing, ShownReason(ERROR_FILE_NOT_FOUND)));

  Drop({missing});

  EXPECT_EQ(TakeMessage(app_), importSays);
  app_.Process().ExpectNoOtherDialog();
  EXPECT_TRUE(app_.ListEntries().empty());
}

TEST_F(AddingMusic, ADropWhileAMessageBoxIsOpenIsRefused) {
  app_.Load({"C:\\Music\\kept.mp3"});
  const ListState before = app_.Shown();
  const std::string song = EmptyFile("dropped.mp3");
  const MessageBoxWindow question = app_.AskedBy(kClear);

  Drop({song});

  EXPECT_EQ(app_.Shown(), before) << "the drop ran inside the box's loop";
  EXPECT_EQ(app_.Process().OtherDialogs(), std::vector<HWND>{question.Handle()});
  question.Press(IDNO);
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), before);
  // Once the box has gone, the same drop is taken.
  Drop({song});
  EXPECT_EQ(app_.ListOnceItShows({"C:\\Music\\kept.mp3", song}),
            (Entries{"C:\\Music\\kept.mp3", song}));
}

// --- Started with paths ----------------------------------------------------------------------

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// With this window up, a copy started with paths (Explorer's "Open with", a shortcut, a drop
// on the icon) hands them to it as one drop, and ends.
TEST_F(AddingMusic, PathsOnTheCommandLineAreADropOnTheRunningWindow) {
  const std::string folder = Folder("Album " + kOddFolderName);
  const Entries inFolder{MakeEmptyFile(folder, "1.mp3"), MakeEmptyFile(folder, kScriptNames[3].name)};
  WriteBytes(Path("Road trip.m3u8"), "#EXTM3U\r\nC:\\Imported\\x.mp3\r\n");
  WriteBytes(Path("mp3.txt"), TextPlaylistBytes({"C:\\Opened\\y.mp3"}));
  const std::string single = EmptyFile(kScriptNames[0].name);
  const Entries paths{single, folder, Path("Road trip.m3u8"), Path("mp3.txt")};
  // What each drop adds, and what they add as one drop, then started with them.
  auto dropped = [&](const Entries& dropping) {
    Emptied();
    Drop(dropping);
    WaitUntilIdle(app_, kWait);
    Entries added = app_.ListEntries();
    Emptied();
    return added;
  };
  auto started = [&](const std::string& arguments, const Entries& expected) {
    Program second(OrvelleExePath(), arguments, app_.FolderPath(), app_.SameUser());
    EXPECT_EQ(second.WaitForExit(), 0u) << arguments;
    EXPECT_EQ(app_.ListOnceItShows(expected), expected) << arguments;
    app_.Process().ExpectNoOtherDialog();
  };
  for (const std::string& path : paths) started(Quoted(path), dropped({path}));
  std::string arguments;
  for (const std::string& path : paths) arguments += Quoted(path) + " ";
  started(arguments, dropped(paths));
  Emptied();
}

// Twenty playlists opened with Orvelle start it twenty times: two starts in a row, the first
// before any window shows, leave one copy holding all of their paths.
TEST(OneCopyForManyFiles, StartsInARowLeaveOneCopyWithAllTheirPaths) {
  test::TemporaryFolder folder;
  const std::string a = test::Utf8(folder.File(L"a.mp3")), b = test::Utf8(folder.File(L"b.mp3")),
                    c = test::Utf8(folder.File(L"c.mp3"));
  for (const std::string& song : {a, b, c}) WriteBytes(song, "");
  std::vector<Program> copies;
  for (const std::string& song : {a, b, c}) copies.emplace_back(OrvelleExePath(), Quoted(song), test::Utf8(folder.WidePath()));
  // Whichever came first keeps its window; the others end.
  WaitFor("all but one copy to end", [&] {
    return std::count_if(copies.begin(), copies.end(), [](const Program& p) { return p.IsRunning(); }) <= 1;
  }, kStartWait);
  Program* kept = nullptr;
  for (Program& copy : copies) {
    if (copy.IsRunning()) kept = &copy;
    else EXPECT_EQ(copy.WaitForExit(), 0u);
  }
  ASSERT_NE(kept, nullptr) << "no copy kept its window";
  const HWND window = kept->WaitForMainWindow();
  const HWND list = Control(window, IDC_PLAYLIST);
  const Entries all{a, b, c};
  WaitFor("every path in the one window", [&] { return ListEntries(list) == all; });
  Click(window, IDOK);
  WaitForMessageBox(*kept).Press(IDYES);
  EXPECT_EQ(kept->WaitForExit(), 0u);
}

// Paths handed over while the window still adds its own (a big playlist it was started with)
// go in once it has: the copy that handed them has ended, and nothing it was given is lost.
TEST(OneCopyForManyFiles, PathsHandedWhileTheWindowAddsGoInAfterIt) {
  test::TemporaryFolder folder;
  constexpr int kEntries = 300000;
  std::string lines;
  for (int i = 0; i < kEntries; ++i) lines += "C:\\Music\\Track " + std::to_string(1000000 + i) + ".mp3\r\n";
  const std::string playlist = folder.File(std::string("big.m3u"));
  WriteBytes(playlist, lines);
  const std::string song = folder.File(std::string("handed.mp3"));
  WriteBytes(song, "");

  Program first(OrvelleExePath(), Quoted(playlist), folder.Path());
  const HWND window = first.WaitForMainWindow();
  const HWND list = Control(window, IDC_PLAYLIST);
  WaitFor("the window to add its playlist", [&] { return LongWorkWindowOf(first, window) != nullptr; });
  Program second(OrvelleExePath(), Quoted(song), folder.Path());
  EXPECT_EQ(second.WaitForExit(), 0u);
  ASSERT_NE(LongWorkWindowOf(first, window), nullptr) << "the playlist was in before the path was handed";

  WaitFor("the playlist and the handed path in the list", [&] {
    return ::SendMessageW(list, LB_GETCOUNT, 0, 0) == kEntries + 1;
  }, Duration(60000));
  EXPECT_GE(::SendMessageW(list, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(test::FromUtf8(song).c_str())), 0);
  first.ExpectNoOtherDialog();
  Click(window, IDOK);
  WaitForMessageBox(first).Press(IDYES);
  EXPECT_EQ(first.WaitForExit(), 0u);
}

TEST_F(AddingMusic, ARelativePathIsTakenFromTheCurrentFolderOfTheCopyStartedWithIt) {
  Emptied();
  const std::string elsewhere = app_.File("elsewhere");
  MakeFolder(elsewhere);
  Program second(OrvelleExePath(), Quoted(kScriptNames[1].name) + " Sub\\..\\plain.mp3", elsewhere,
                 app_.SameUser());
  EXPECT_EQ(second.WaitForExit(), 0u);
  const Entries expected{elsewhere + "\\" + kScriptNames[1].name, elsewhere + "\\plain.mp3"};
  EXPECT_EQ(app_.ListOnceItShows(expected), expected);
}

TEST_F(AddingMusic, AStartByOleTakesNoPaths) {
  const std::string song = EmptyFile("song.mp3");
  for (const char* server : {"/Automation", "-Embedding"}) {
    RunningOrvelle started(std::string(server) + " " + Quoted(song));
    // Anything it took would be there once its first messages are handled.
    WaitUntilIdle(started, kWait);
    started.Process().ExpectNoOtherDialog();
    EXPECT_TRUE(started.ListEntries().empty()) << server;
    // Ended as a user ends it, so that its class objects are withdrawn.
    Quit(started);
  }
}

// --- Delete in the list ----------------------------------------------------------------------

TEST_F(AddingMusic, DeleteRemovesTheSelectedEntryAsDeleteSelectedDoes) {
  const Entries entries{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3"};
  app_.Load(entries);
  app_.Select(1);
  app_.Give(kDelete);
  const ListState byButton = ShownOnce({{entries[0], entries[2]}, LB_ERR});
  Emptied();
  app_.Load(entries);
  app_.Select(1);

  PressKey(app_.List(), Key::Delete);

  EXPECT_EQ(ShownOnce(byButton), byButton);
  app_.Process().ExpectNoOtherDialog();
}

TEST_F(AddingMusic, DeleteWithNothingSelectedDoesNothing) {
  const Entries entries{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"};
  app_.Load(entries);
  const ListState before = app_.Shown();
  ASSERT_EQ(before.selection, LB_ERR);

  PressKey(app_.List(), Key::Delete);
  WaitUntilIdle(app_, kWait);

  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), before);
}

// --- Export M3U ------------------------------------------------------------------------------

TEST_F(AddingMusic, ExportWithFullPathsThenClearThenImportGivesTheSameList) {
  Entries entries{"C:\\Music\\" + kOddFolderName + "\\a.mp3", "\\\\server\\share\\b.mp3",
                  "http://radio.example/live"};
  for (const ScriptName& name : kScriptNames) entries.push_back(std::string("D:\\") + name.name);
  app_.Load(entries);
  const ListState before = app_.Shown();
  const std::string exported = Path("playlist.m3u8");

  const FileDialogWindow dialog = FileDialogOf(app_, kExport);
  dialog.ChooseFilter(1);
  dialog.TypeFileName(exported);
  dialog.Ok();
  WaitUntilIdle(app_, kWait);
  std::string bytes = "#EXTM3U\r\n";
  for (const std::string& entry : before.entries) bytes += entry + "\r\n";
  EXPECT_EQ(ReadBytes(exported), bytes) << "not UTF-8 without a mark, an entry a line, CR LF";
  EXPECT_EQ(app_.Shown(), before);
  app_.Process().ExpectNoOtherDialog();
  Emptied();

  EXPECT_EQ(ThroughCommand(kImport, exported).entries, before.entries);
}

}  // namespace
}  // namespace orvelle::e2e
