// Playlists that travel and lists that stay whole, through the real window: "Export M3U..."
// with paths relative to the playlist, read back by "Import *.m3u file" where it was written
// and where its tree was copied; and the List menu's "Remove Duplicates".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "tests/driver/script_file_names.h"
#include "tests/driver/user_steps.h"
#include "tests/support/large_music_tree.h"
#include "tests/support/text_conversion.h"
#include "tests/support/wine_drive.h"

namespace orvelle::e2e {
namespace {

class ListTravels : public ::testing::Test {
 protected:
  ListState ThroughCommand(const Command& command, const std::string& file) {
    ChooseFile(app_, command, file);
    WaitUntilIdle(app_, kWait);
    return app_.Shown();
  }
  // "Export M3U..." to the path, of the kind at this index of its file types.
  void Export(const std::string& path, int kind) {
    const FileDialogWindow dialog = FileDialogOf(app_, kExport);
    if (kind >= 0) dialog.ChooseFilter(kind);
    dialog.TypeFileName(path);
    dialog.Ok();
    WaitUntilIdle(app_, kWait);
  }
  void Emptied() {
    if (ListCount(app_.List()) > 0) ClearList(app_);
  }

  RunningOrvelle app_;
};

// --- Export with relative paths --------------------------------------------------------------

TEST_F(ListTravels, RelativeExportNamesFromThePlaylistsFolderAndImportsWhereverTheTreeGoes) {
  const std::string music = app_.File("Music");
  const std::string lists = music + "\\Lists";
  MakeFolder(lists);
  // Each entry and how the playlist in Lists names it.
  const std::map<std::string, std::string> written{
      {lists + "\\beside.mp3", "beside.mp3"},
      {lists + "\\Live 2001\\below.mp3", "Live 2001\\below.mp3"},
      {music + "\\Albums\\\xC3\x89t\xC3\xA9\\above.mp3", "..\\Albums\\\xC3\x89t\xC3\xA9\\above.mp3"},
      {music + "\\#1 Hits\\hash.mp3", "..\\#1 Hits\\hash.mp3"},
      {lists + "\\#2.mp3", ".\\#2.mp3"},
      {"Q:\\Other Drive\\drive.mp3", "Q:\\Other Drive\\drive.mp3"},
      {"\\\\server\\share\\unc.mp3", "\\\\server\\share\\unc.mp3"},
      {"http://radio.example/live", "http://radio.example/live"},
  };
  Entries entries;
  for (const auto& [entry, line] : written) entries.push_back(entry);
  app_.Load(entries);
  const ListState before = app_.Shown();

  const std::string playlist = lists + "\\list.m3u8";
  Export(playlist, -1);  // the kind the dialog offers first
  std::string bytes = "#EXTM3U\r\n";
  for (const std::string& entry : before.entries) bytes += written.at(entry) + "\r\n";
  EXPECT_EQ(ReadBytes(playlist), bytes);
  EXPECT_EQ(app_.Shown(), before);
  app_.Process().ExpectNoOtherDialog();

  Emptied();
  EXPECT_EQ(ThroughCommand(kImport, playlist).entries, before.entries);

  // The playlist copied into another tree names the files there.
  const std::string copy = app_.File("Car\\Music");
  MakeFolder(copy + "\\Lists");
  WriteBytes(copy + "\\Lists\\list.m3u8", ReadBytes(playlist));
  Emptied();
  Entries moved;
  for (const std::string& entry : before.entries)
    moved.push_back(entry.rfind(music, 0) == 0 ? copy + entry.substr(music.size()) : entry);
  const Entries imported = ThroughCommand(kImport, copy + "\\Lists\\list.m3u8").entries;
  EXPECT_EQ(std::multiset<std::string>(imported.begin(), imported.end()),
            std::multiset<std::string>(moved.begin(), moved.end()));
}

TEST_F(ListTravels, FullPathsExportWritesEveryEntryAsItStands) {
  const std::string beside = app_.File("beside.mp3");
  app_.Load({beside, "C:\\Music\\a.mp3"});
  const ListState before = app_.Shown();
  Export(app_.File("full.m3u8"), 1);
  std::string bytes = "#EXTM3U\r\n";
  for (const std::string& entry : before.entries) bytes += entry + "\r\n";
  EXPECT_EQ(ReadBytes(app_.File("full.m3u8")), bytes);
}

// --- Remove Duplicates ----------------------------------------------------------------------

TEST_F(ListTravels, RemoveDuplicatesKeepsOneOfEachFileWhateverItsCaseAndKeepsTheSelection) {
  app_.Load({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "c:\\MUSIC\\A.MP3", "C:\\Music\\c.mp3",
             "C:\\music\\B.mp3", "C:/Music/./c.mp3", "C:\\Music\\B.mp3", "C:\\Music\\d.mp3"});
  const Entries before = app_.ListEntries();
  // The selected entry is one of three names of b.mp3: it stays, and stays selected.
  int selected = 0;
  while (before[size_t(selected)] != "C:\\music\\B.mp3") ++selected;
  app_.Select(selected);

  app_.Give(kRemoveDuplicates);
  EXPECT_EQ(TakeMessage(app_), "4 duplicate entries were removed.");

  const ListState after = app_.Shown();
  ASSERT_EQ(after.entries.size(), 4u) << ::testing::PrintToString(after.entries);
  ASSERT_NE(after.selection, LB_ERR);
  EXPECT_EQ(after.entries[size_t(after.selection)], "C:\\music\\B.mp3");
  std::set<std::string> kept;
  for (const std::string& entry : after.entries) {
    std::string key = entry;
    for (char& c : key) c = char(c == '/' ? '\\' : std::toupper(static_cast<unsigned char>(c)));
    kept.insert(key.substr(key.rfind('\\') + 1));
  }
  EXPECT_EQ(kept, (std::set<std::string>{"A.MP3", "B.MP3", "C.MP3", "D.MP3"}));

  app_.Give(kRemoveDuplicates);
  EXPECT_EQ(TakeMessage(app_), "The list holds no duplicate entries.");
  EXPECT_EQ(app_.Shown(), after);
}

// --- Remove Missing Files ------------------------------------------------------------------

// The resource id of the progress window's count line.
constexpr int kProgressCount = 1040;

// The progress window of the window's long work, once it shows.
HWND ShownProgressWindow(RunningOrvelle& app) {
  try {
    return WaitFor("the progress window to show", [&]() -> HWND {
      for (HWND window : app.Process().TopLevelWindows())
        if (Owner(window) == app.Window() && FindControl(window, kProgressCount) && IsShown(window))
          return window;
      return nullptr;
    });
  } catch (const DriverFailure& timedOut) {
    // What shows instead says why: the dialog that should have started the work, or its answer.
    try {
      app.Process().ExpectNoOtherDialog(Duration{0});
    } catch (const DriverFailure& instead) {
      Fail(std::string(timedOut.what()) + "; " + instead.what());
    }
    throw;
  }
}

// Presses Cancel in the progress window once it shows, with this caption; then the window
// asks and says nothing.
void CancelOnceItShows(RunningOrvelle& app, const std::string& caption) {
  const HWND progress = ShownProgressWindow(app);
  EXPECT_EQ(WindowText(progress), caption);
  Click(progress, IDCANCEL);
  WaitUntilGone(progress, "the progress window after Cancel");
  WaitUntilIdle(app, kWait);
  app.Process().ExpectNoOtherDialog();
}

TEST_F(ListTravels, RemoveMissingAsksThenRemovesExactlyTheEntriesThatNameNoFile) {
  const std::string present = app_.File("present.mp3"), kept = app_.File("kept.mp3");
  WriteBytes(present, "");
  WriteBytes(kept, "");
  const std::string unreadable = "\\\\nosuchserver\\share\\a.mp3";  // a share that does not answer
  const Entries missing{app_.File("gone.mp3"), app_.File("no folder\\gone.mp3"), "C:\\gone.mp3"};
  Entries entries = missing;
  for (const std::string& entry : {present, kept, unreadable, std::string("http://radio.example/live")})
    entries.push_back(entry);
  app_.Load(entries);
  const Entries listed = app_.ListEntries();
  int selected = 0;
  while (listed[size_t(selected)] != kept) ++selected;
  app_.Select(selected);
  const ListState before = app_.Shown();

  const std::string question =
      "3 of 7 entries name no file. Remove them?\n\n1 entry could not be checked and stays in "
      "the list:\n\"" + unreadable + "\": ";
  {
    const MessageBoxWindow box = app_.AskedBy(kRemoveMissing);
    const MessageBoxLook look = LookOf(box);
    EXPECT_EQ(look, Question(look.text, app_.Window()));
    EXPECT_EQ(look.text.rfind(question, 0), 0u) << look.text;
    box.Press(IDNO);
  }
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), before) << "No changed the list";

  app_.AskedBy(kRemoveMissing).Press(IDYES);
  WaitUntilIdle(app_, kWait);
  Entries left;
  for (const std::string& entry : listed)
    if (std::find(missing.begin(), missing.end(), entry) == missing.end()) left.push_back(entry);
  const ListState after = app_.Shown();
  EXPECT_EQ(after.entries, left);
  ASSERT_NE(after.selection, LB_ERR);
  EXPECT_EQ(after.entries[size_t(after.selection)], kept);

  // Nothing is missing now: it says so, and asks nothing.
  app_.Give(kRemoveMissing);
  EXPECT_EQ(TakeMessage(app_).rfind("No entry was found to name no file.\n\n1 entry could not", 0), 0u);
  EXPECT_EQ(app_.Shown(), after);
}

// The music drive unplugged while its entries are in the list: its files are not missing, and
// nothing says whether they are there.
TEST_F(ListTravels, RemoveMissingLeavesTheEntriesOfAnUnpluggedDriveAndSaysTheyWereNotChecked) {
  const std::string card = app_.File("card");
  MakeFolder(card + "\\Album");
  WriteBytes(card + "\\Album\\a.mp3", "");
  WriteBytes(card + "\\b.mp3", "");
  const std::string present = app_.File("present.mp3"), gone = app_.File("gone.mp3");
  WriteBytes(present, "");
  test::WineDrive drive(test::FromUtf8(card));
  const std::string root = drive.RootUtf8();
  const Entries onTheDrive{root + "Album\\a.mp3", root + "b.mp3", root + "never there.mp3"};
  Entries entries = onTheDrive;
  entries.push_back(present);
  entries.push_back(gone);
  app_.Load(entries);
  const Entries listed = app_.ListEntries();

  drive.Unplug();
  const std::string question =
      "1 of 5 entries name no file. Remove them?\n\n3 entries could not be checked and stay in "
      "the list; the first:\n\"" + root + "Album\\a.mp3\": Its drive or network share cannot be "
      "reached (unplugged, empty or not answering): ";
  {
    const MessageBoxWindow box = app_.AskedBy(kRemoveMissing);
    EXPECT_EQ(LookOf(box).text.rfind(question, 0), 0u) << LookOf(box).text;
    box.Press(IDYES);
  }
  WaitUntilIdle(app_, kWait);
  Entries left = listed;
  left.erase(std::find(left.begin(), left.end(), gone));
  EXPECT_EQ(app_.ListEntries(), left);
  app_.Process().ExpectNoOtherDialog();
}

TEST_F(ListTravels, CancelInTheMiddleOfRemoveMissingLeavesTheListAsItWas) {
  Entries entries;
  // So many that the check takes seconds under Wine; the list is compared through its saved
  // file, which reading it entry by entry from another process would take far longer than.
  for (int i = 0; i < 500000; ++i) entries.push_back(app_.File("gone\\" + std::to_string(i) + ".mp3"));
  app_.Load(entries);
  const std::string before = SaveAndRead(app_, app_.File("before.txt"));

  app_.Give(kRemoveMissing);
  CancelOnceItShows(app_, "Checking the list");
  EXPECT_EQ(SaveAndRead(app_, app_.File("after.txt")), before);
}

// --- Find Moved Files -------------------------------------------------------------------------

TEST_F(ListTravels, FindMovedReplacesEachMissingEntryWithTheOneFileOfItsNameUnderTheFolder) {
  const std::string kept = app_.File("kept.mp3");
  WriteBytes(kept, "");
  const std::string moved = app_.File("New");
  for (const std::string& folder : {moved + "\\A", moved + "\\B"}) MakeFolder(folder);
  for (const std::string& file : {moved + "\\A\\One.mp3", moved + "\\A\\twice.mp3",
                                  moved + "\\B\\twice.mp3", moved + "\\B\\nowhere.jpg"})
    WriteBytes(file, "");
  const std::string old = app_.File("Old");
  const Entries missing{old + "\\one.mp3", old + "\\twice.mp3", old + "\\nowhere.mp3"};
  Entries entries = missing;
  entries.push_back(kept);
  app_.Load(entries);

  const FileDialogWindow dialog = FileDialogOf(app_, kFindMoved);
  dialog.TypeFileName(moved);
  dialog.Ok();
  const std::string said = TakeMessage(app_);
  EXPECT_EQ(said, "Of the 3 entries that name no file, 1 was found under \"" + moved +
                      "\" and now names its file there.\n1 had several candidates there and was "
                      "left as it was.\n2 are still missing.");
  Entries expected{moved + "\\A\\One.mp3", old + "\\twice.mp3", old + "\\nowhere.mp3", kept};
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
  });
  EXPECT_EQ(app_.ListEntries(), expected);
}

TEST_F(ListTravels, FindMovedCancelledInItsDialogChangesNothing) {
  app_.Load({app_.File("gone.mp3")});
  const ListState before = app_.Shown();
  FileDialogOf(app_, kFindMoved).Cancel();
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), before);
}

TEST_F(ListTravels, CancelInTheMiddleOfFindMovedLeavesTheListAsItWas) {
  const test::LargeMusicTree tree(test::FromUtf8(app_.File("Collection")), test::kLongWalkAlbums,
                                  test::kLongWalkTracksPerAlbum);
  app_.Load({app_.File("t1.mp3"), app_.File("gone.mp3")});
  const ListState before = app_.Shown();

  const FileDialogWindow dialog = FileDialogOf(app_, kFindMoved);
  dialog.TypeFileName(test::Utf8(tree.Top()));
  dialog.Ok();
  CancelOnceItShows(app_, "Finding moved files");
  EXPECT_EQ(app_.Shown(), before);
}

// A playlist saved onto a USB stick, and one read from it: no dialog leaves the program's
// current folder there, which would keep Windows from ejecting the stick.
TEST_F(ListTravels, NoDialogLeavesTheCurrentFolderOnTheChosenDrive) {
  const std::string stick = app_.File("stick");
  MakeFolder(stick + "\\Lists");
  test::WineDrive drive(test::FromUtf8(stick));
  const std::string lists = drive.RootUtf8() + "Lists";
  const std::string started = CurrentFolderOf(app_.Window());
  app_.Load({app_.File("a.mp3"), app_.File("b.mp3")});
  WriteBytes(lists + "\\on the stick.mp3", "");

  const struct {
    const Command& command;
    std::string path;
  } steps[] = {
      {kSave, lists + "\\mp3.txt"},       {kExport, lists + "\\car.m3u8"},
      {kOpen, lists + "\\mp3.txt"},       {kImport, lists + "\\car.m3u8"},
      {kBrowse, lists + "\\on the stick.mp3"},
  };
  for (const auto& step : steps) {
    ChooseFile(app_, step.command, step.path);
    WaitUntilIdle(app_, kWait);
    EXPECT_EQ(CurrentFolderOf(app_.Window()), started) << "after " << step.command.name;
  }
  const FileDialogWindow dialog = FileDialogOf(app_, kFindMoved);
  dialog.TypeFileName(lists);
  dialog.Ok();
  TakeMessage(app_);
  EXPECT_EQ(CurrentFolderOf(app_.Window()), started) << "after Find Moved Files";
}

// On an empty list, no List command asks or says anything, nor changes anything.
TEST_F(ListTravels, ListCommandsDoNothingOnAnEmptyList) {
  for (const Command& command : {kRemoveMissing, kRemoveDuplicates, kFindMoved, kPlayAll}) {
    app_.Give(command);
    WaitUntilIdle(app_, kWait);
    app_.Process().ExpectNoOtherDialog();
    EXPECT_EQ(app_.Shown(), ListState{}) << command;
  }
}

}  // namespace
}  // namespace orvelle::e2e
