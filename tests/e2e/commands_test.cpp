// The playlist commands of the real window, given as a user gives them, on real files: the
// four list buttons and the File menu's "Open mp3.txt", "Save mp3.txt", "Import *.m3u file"
// and "Export M3U...".
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "tests/driver/running_orvelle.h"
#include "tests/support/folder_listing.h"
#include "tests/support/text_conversion.h"
#include "win32/registry_text.h"

namespace orvelle::e2e {
namespace {

using test::FilesIn;

// The file's bytes once they are no longer `old`, or as they are when the wait runs out: the
// program writes the file after its dialog has gone.
std::string BytesOnceChanged(const std::string& path, const std::string& old) {
  // With `old` empty, as for a file not there yet, the wait ends at the first byte read. A save
  // that rightly wrote an empty file would use up the whole of kWait.
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  std::string bytes = ReadBytes(path);
  // A read that meets the file while it is being replaced finds nothing: not changed yet.
  while ((bytes == old || bytes.empty()) && std::chrono::steady_clock::now() < deadline) {
    ::Sleep(15);
    bytes = ReadBytes(path);
  }
  // When the time runs out this is the unchanged content or nothing, and no error is raised here:
  // the caller's comparison is what fails and shows the bytes.
  return bytes;
}

// The fixture of all the tests below. Those with parameters derive from it and from
// WithParamInterface, so TEST_F and TEST_P cases share the same helper and the same window.
class PlaylistCommands : public ::testing::Test {
 protected:
  // A real (empty) MP3 file in the test's folder; its full path.
  std::string Mp3(const std::string& name) const {
    // `name` may lead into a subfolder, which must be there already: the save and open test makes
    // "Z Album" before it asks for "Z Album\c.mp3".
    const std::string path = app_.File(name);
    WriteBytes(path, "");
    return path;
  }

  // gtest builds a new fixture for each test, so each has its own instance. Many tests rely on its
  // list being empty at the start, for example by expecting exactly one entry after one Browse.
  RunningOrvelle app_;
};

// --- The file dialogs ----------------------------------------------------------------

struct FileDialogCase {
  Command command;
  const char* title;  // the platform's own, which tells an open dialog from a save dialog
  // The whole list of filters in the dialog's order, compared for equality, so a filter added,
  // dropped or moved in the program needs the same change here.
  std::vector<std::string> filters;
  const char* proposedName;
  bool itemDialog;  // the system's current dialog, which Browse shows to choose many files
};
std::ostream& operator<<(std::ostream& out, const FileDialogCase& row) {
  return out << row.command;
}

// For Export the order of the two filters matters beyond this table: the first, with relative
// paths, is in force when no filter is chosen, and the replace test further down expects what it
// writes.
const FileDialogCase kFileDialogs[] = {
    {kBrowse, "Open", {"MP3 Music(*.mp3)"}, "", true},
    {kOpen, "Open", {"Text Document(*.txt)"}, "", false},
    {kSave, "Save As", {"Text Documents(*.txt)"}, "mp3.txt", false},
    {kImport, "Open", {"M3U Playlist (*.m3u;*.m3u8)"}, "", false},
    {kExport,
     "Save As",
     {"M3U8 playlist, paths relative to it (*.m3u8)", "M3U8 playlist, full paths (*.m3u8)"},
     "playlist.m3u8",
     false},
};

class FileDialogs : public PlaylistCommands,
                    public ::testing::WithParamInterface<FileDialogCase> {};

// Takes the list, its selection and the folder's files before the command, looks at the dialog
// while it is open, cancels, and compares all three again.
TEST_P(FileDialogs, IsModalToTheWindowOffersItsFiltersAndCancelChangesNothing) {
  const FileDialogCase& row = GetParam();
  // Two entries with the second selected, so that a selection lost or moved to the top by the
  // dialog would show in the comparison.
  app_.Load({"C:\\Music\\kept.mp3", "C:\\Music\\selected.mp3"});
  app_.Select(1);
  const ListState before = app_.Shown();
  // Compared after Cancel, so a command that creates its file before the user has agreed is caught
  // as well.
  const std::vector<std::string> files = FilesIn(app_.FolderPath());

  const FileDialogWindow dialog = app_.DialogOf(row.command);
  EXPECT_EQ(Owner(dialog.Handle()), app_.Window());
  // A modal dialog disables its owner for as long as it is open; the last check of the test sees
  // that Cancel enabled the window again.
  EXPECT_FALSE(::IsWindowEnabled(app_.Window()));
  EXPECT_EQ(dialog.Title(), row.title);
  EXPECT_EQ(dialog.Filters(), row.filters);
  EXPECT_EQ(dialog.FileName(), row.proposedName);
  EXPECT_EQ(dialog.IsItemDialog(), row.itemDialog);
  // Nothing reads the read-only box's state, so no open dialog shows it.
  HWND readOnly = FindControl(dialog.Handle(), 0x410);
  // Passes both when the dialog has no such control and when it has one that is hidden.
  EXPECT_FALSE(readOnly && IsShown(readOnly)) << "the read-only check box shows";
  dialog.Cancel();

  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), before);
  EXPECT_EQ(FilesIn(app_.FolderPath()), files);
  EXPECT_TRUE(::IsWindowEnabled(app_.Window()));
}

INSTANTIATE_TEST_SUITE_P(EachCommand, FileDialogs, ::testing::ValuesIn(kFileDialogs),
                         NamedAfterParameter());

// Import shows the playlists Export writes (.m3u8) beside the older .m3u ones, and no others.
TEST_F(PlaylistCommands, ImportShowsM3uAndM3u8Playlists) {
  // A folder of its own, so the dialog has just these five files to filter and nothing else the
  // test's folder may hold.
  const std::string folder = app_.File("Playlists");
  ASSERT_TRUE(::CreateDirectoryW(test::FromUtf8(folder).c_str(), nullptr));
  for (const char* name : {"old.m3u", "exported.m3u8", "notes.txt", "song.mp3", "LOUD.M3U8"})
    WriteBytes(folder + "\\" + name, "#EXTM3U\r\n");

  const FileDialogWindow dialog = app_.DialogOf(kImport);
  dialog.OpenFolder(folder);
  std::vector<std::string> shown = dialog.ShownNames();
  // Sorted here because the order in which the dialog shows names is not the matter of this test.
  // The comparison is by bytes, so capitals come first and "LOUD.M3U8" leads; its being shown also
  // proves that the filter ignores case.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"LOUD.M3U8", "exported.m3u8", "old.m3u"}));
  dialog.Cancel();
}

// --- Browse for MP3 ------------------------------------------------------------------

TEST_F(PlaylistCommands, BrowseAddsEachChosenPathAtItsSortedPlaceAndKeepsTheSelection) {
  // The files are chosen in the order b, c, a, so the last one has to go in above the others
  // instead of at the end.
  const std::string b = Mp3("b with blanks.mp3"), c = Mp3("c.mp3"), a = Mp3("a.mp3");
  app_.ChooseFile(kBrowse, b);
  ASSERT_EQ(app_.ListOnceItShows({b}), Entries{b});
  app_.ChooseFile(kBrowse, c);
  // The list must have settled before the selection is made, since Select takes an index: 1 is
  // "c.mp3" only once both entries are there.
  ASSERT_EQ(app_.ListOnceItShows({b, c}), (Entries{b, c}));
  app_.Select(1);

  app_.ChooseFile(kBrowse, a);

  EXPECT_EQ(app_.ListOnceItShows({a, b, c}), (Entries{a, b, c}));
  // "c.mp3" was at index 1, and "a.mp3" went in above it, so the same entry is now at 2. An index
  // still at 1 would mean the selection had passed to "b with blanks.mp3".
  EXPECT_EQ(app_.Selection(), 2) << "the selection left \"c.mp3\"";
}

TEST_F(PlaylistCommands, BrowsingTheSameFileTwiceListsItTwice) {
  const std::string song = Mp3("song.mp3");
  app_.ChooseFile(kBrowse, song);
  // Waiting for the first entry before the second Browse keeps the two apart: a failure here is
  // the first add, a failure below is the duplicate being refused.
  ASSERT_EQ(app_.ListOnceItShows({song}), Entries{song});
  app_.ChooseFile(kBrowse, song);
  EXPECT_EQ(app_.ListOnceItShows({song, song}), (Entries{song, song}));
}

struct TypedName {
  const char* typed;
  const char* existing;  // a file made beforehand, or null
  const char* added;
};
std::ostream& operator<<(std::ostream& out, const TypedName& row) { return out << row.typed; }

class BrowseTypedName : public PlaylistCommands, public ::testing::WithParamInterface<TypedName> {};

// The typed name and the expected entry are both placed in the test's folder, so the rows differ
// just in what the dialog makes of the name.
TEST_P(BrowseTypedName, AddsThePathTheDialogGives) {
  if (GetParam().existing) Mp3(GetParam().existing);
  app_.ChooseFile(kBrowse, app_.File(GetParam().typed));
  const Entries added{app_.File(GetParam().added)};
  EXPECT_EQ(app_.ListOnceItShows(added), added);
}

// "song" gets the extension .mp3 and names the file made beforehand; "not recorded yet.mp3" is
// listed though there is no such file; "tune.wav" keeps its own extension and does not become
// "tune.wav.mp3".
INSTANTIATE_TEST_SUITE_P(Names, BrowseTypedName,
                         ::testing::Values(TypedName{"song", "song.mp3", "song.mp3"},
                                           TypedName{"not recorded yet.mp3", nullptr,
                                                     "not recorded yet.mp3"},
                                           TypedName{"tune.wav", nullptr, "tune.wav"}),
                         NamedAfterParameter());

// --- Delete Selected MP3s ------------------------------------------------------------

const Entries kThree{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3"};

struct DeleteCase {
  const char* name;
  int selected;  // LB_ERR for none
  Entries left;
};
std::ostream& operator<<(std::ostream& out, const DeleteCase& row) { return out << row.name; }

class DeleteSelected : public PlaylistCommands, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteSelected, RemovesOnlyTheSelectedEntryAndAsksNothing) {
  app_.Load(kThree);
  // The "none" row makes no selection at all, so Delete is given with nothing selected and the
  // list must stay whole.
  if (GetParam().selected != LB_ERR) app_.Select(GetParam().selected);

  app_.Give(kDelete);

  EXPECT_EQ(app_.ListOnceItShows(GetParam().left), GetParam().left);
  app_.Process().ExpectNoOtherDialog();
  // Read a second time on purpose: in the "none" row the expected list is the one already shown,
  // so the wait above can be met before the command has done anything.
  EXPECT_EQ(app_.ListEntries(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Selections, DeleteSelected,
                         ::testing::Values(DeleteCase{"first", 0, {kThree[1], kThree[2]}},
                                           DeleteCase{"middle", 1, {kThree[0], kThree[2]}},
                                           DeleteCase{"last", 2, {kThree[0], kThree[1]}},
                                           DeleteCase{"none", LB_ERR, kThree}),
                         NamedAfterParameter());

// --- Clear MP3 List ------------------------------------------------------------------

struct ClearCase {
  const char* name;
  Entries entries;
  int answer;
  bool cleared;
};
std::ostream& operator<<(std::ostream& out, const ClearCase& row) { return out << row.name; }

class ClearList : public PlaylistCommands, public ::testing::WithParamInterface<ClearCase> {};

// The question is asked even when there is nothing to clear, which the two rows with an empty list
// hold the program to.
TEST_P(ClearList, AsksFirstAndEmptiesTheListOnlyOnYes) {
  const ClearCase& row = GetParam();
  // The rows without entries skip loading and selecting: index 0 does not exist in an empty list.
  if (!row.entries.empty()) {
    app_.Load(row.entries);
    app_.Select(0);
  }
  const ListState before = app_.Shown();

  const MessageBoxWindow box = app_.AskedBy(kClear);
  // The look includes the owner, so the box has to belong to the main window as well as carry this
  // text.
  EXPECT_EQ(LookOf(box), Question("Are you sure you want to clear the MP3 list?", app_.Window()));
  box.Press(row.answer);

  // Cleared means equal to a default ListState; after No the state taken before the question must
  // be back in full.
  const ListState expected = row.cleared ? ListState{} : before;
  EXPECT_EQ(app_.ListOnceItShows(expected.entries), expected.entries);
  app_.Process().ExpectNoOtherDialog();
  // The wait above compares the entries alone; this one compares the selection too, so No must not
  // lose the selected first entry.
  EXPECT_EQ(app_.Shown(), expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, ClearList,
                         ::testing::Values(ClearCase{"No", kThree, IDNO, false},
                                           ClearCase{"Yes", kThree, IDYES, true},
                                           ClearCase{"NoOnAnEmptyList", {}, IDNO, false},
                                           ClearCase{"YesOnAnEmptyList", {}, IDYES, true}),
                         NamedAfterParameter());

// --- Save mp3.txt and Open mp3.txt ---------------------------------------------------

TEST_F(PlaylistCommands, SaveClearOpenGivesBackTheSameList) {
  // The folder must exist before Mp3 writes a file into it.
  ASSERT_TRUE(::CreateDirectoryW(test::FromUtf8(app_.File("Z Album")).c_str(), nullptr));
  const std::string a = Mp3("a.mp3"), b = Mp3("b with blanks.mp3"), c = Mp3("Z Album\\c.mp3");
  // Chosen out of order and yet expected as a, b, c: the list sorts without regard to case. By
  // bytes, "Z Album" would come before "a.mp3", since capital letters have the lower codes.
  for (const std::string& song : {c, a, b}) app_.ChooseFile(kBrowse, song);
  const Entries entries{a, b, c};
  ASSERT_EQ(app_.ListOnceItShows(entries), entries);
  const std::string list = app_.File("list.txt");

  app_.ChooseFile(kSave, list);
  // One CR LF after each path, and then a further one that forms the empty line at which Open
  // stops reading.
  EXPECT_EQ(BytesOnceChanged(list, ""), a + "\r\n" + b + "\r\n" + c + "\r\n\r\n");
  // A save leaves the last of the three entries selected, index 2, though this test selected none
  // itself.
  EXPECT_EQ(app_.Selection(), 2);
  app_.AskedBy(kClear).Press(IDYES);
  // The list has to be empty before Open, because Open adds to what is there: otherwise the three
  // entries would be listed twice.
  ASSERT_EQ(app_.ListOnceItShows({}), Entries{});
  app_.ChooseFile(kOpen, list);

  EXPECT_EQ(app_.ListOnceItShows(entries), entries);
  app_.Process().ExpectNoOtherDialog();
}

struct SaveCase {
  const char* name;
  Entries entries;  // loaded from a file in this order
  const char* bytes;
  // The index of the last entry after the save, so one less than the number of entries, or LB_ERR
  // for an empty list.
  int selection;
};
std::ostream& operator<<(std::ostream& out, const SaveCase& row) { return out << row.name; }

class SaveList : public PlaylistCommands, public ::testing::WithParamInterface<SaveCase> {};

// The expected bytes follow the order of the list, not that of the loaded file. In the last row
// "c:\music\A.mp3" comes before "C:\Music\b.mp3" because case is ignored, yet each path is written
// with its letters as they were.
TEST_P(SaveList, WritesEachEntryThenAnEmptyLineAndSelectsTheLastEntry) {
  const SaveCase& row = GetParam();
  if (!row.entries.empty()) app_.Load(row.entries);
  const std::string file = app_.File("saved.txt");

  app_.ChooseFile(kSave, file);

  EXPECT_EQ(BytesOnceChanged(file, ""), row.bytes);
  EXPECT_EQ(app_.Selection(), row.selection);
  // No working file with this ending may be left beside the saved one.
  EXPECT_FALSE(FileExists(file + ".orvelle-tmp"));
  app_.Process().ExpectNoOtherDialog();
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SaveList,
    ::testing::Values(SaveCase{"Empty", {}, "\r\n", LB_ERR},
                      SaveCase{"One", {"C:\\a.mp3"}, "C:\\a.mp3\r\n\r\n", 0},
                      SaveCase{"SeveralInTheListsOrder",
                               {"D:\\z.mp3", "C:\\Music\\b.mp3", "c:\\music\\A.mp3"},
                               "c:\\music\\A.mp3\r\nC:\\Music\\b.mp3\r\nD:\\z.mp3\r\n\r\n",
                               2}),
    NamedAfterParameter());

TEST_F(PlaylistCommands, ATypedNameWithoutExtensionIsSavedAsTxt) {
  app_.Load({"C:\\a.mp3"});
  app_.ChooseFile(kSave, app_.File("saved"));
  EXPECT_EQ(BytesOnceChanged(app_.File("saved.txt"), ""), "C:\\a.mp3\r\n\r\n");
  // The extension is added to the name before the file is made, so nothing may appear under the
  // bare name.
  EXPECT_FALSE(FileExists(app_.File("saved")));
}

// A save onto a file that is there asks first, in the system's own words: No goes back to the
// dialog and keeps the file byte for byte; Yes replaces it.
struct ReplaceCase {
  Command command;
  const char* name;
  int answer;
  const char* written;  // what the file holds afterwards, among the rest, for Yes
};
// The answer is part of the text because two rows share each command and could not be told apart
// by it.
std::ostream& operator<<(std::ostream& out, const ReplaceCase& row) {
  return out << row.command << (row.answer == IDYES ? " Yes" : " No");
}

class SavingOntoAFile : public PlaylistCommands,
                        public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(SavingOntoAFile, AsksBeforeReplacingIt) {
  const ReplaceCase& row = GetParam();
  const std::string file = app_.File(row.name);
  // Text that no save would produce, with a dash of three bytes in UTF-8, so both a partly kept
  // file and a re-encoded one can be recognised.
  const std::string old = "a file \xE2\x80\x94 not a playlist\r\nkept as it was";
  WriteBytes(file, old);
  app_.Load({"C:\\new.mp3"});

  const FileDialogWindow dialog = app_.DialogOf(row.command);
  dialog.TypeFileName(file);
  const MessageBoxWindow question = dialog.OkAskingToReplace(app_.Process());
  EXPECT_EQ(question.Buttons(), (std::vector<int>{IDYES, IDNO}));
  question.Press(row.answer);

  if (row.answer == IDNO) {
    EXPECT_TRUE(IsShown(dialog.Handle())) << "No did not go back to the dialog";
    // Checked twice: here, while the dialog is open again after No, and once more after Cancel, so
    // neither step may touch the file.
    EXPECT_EQ(ReadBytes(file), old);
    dialog.Cancel();
    app_.Process().ExpectNoOtherDialog();
    EXPECT_EQ(ReadBytes(file), old);
  } else {
    WaitUntilGone(dialog.Handle(), "the file dialog");
    // The old text is passed, not an empty string, because the file already has content: otherwise
    // the first read would return the old bytes before the program had replaced them.
    const std::string bytes = BytesOnceChanged(file, old);
    EXPECT_NE(bytes.find(row.written), std::string::npos) << bytes;
    // Finding the new entry is not enough: old text left behind it would mean the file was
    // overwritten in place and not cut to its new length.
    EXPECT_EQ(bytes.find("not a playlist"), std::string::npos) << bytes;
    app_.Process().ExpectNoOtherDialog();
  }
  EXPECT_FALSE(FileExists(file + ".orvelle-tmp"));
}

// "..\new.mp3" stands for "C:\new.mp3", which holds while the test's folder lies directly under
// C:\. A folder one level deeper would need "..\..\new.mp3" here.
INSTANTIATE_TEST_SUITE_P(
    Answers, SavingOntoAFile,
    ::testing::Values(ReplaceCase{kSave, "notes.txt", IDNO, nullptr},
                      ReplaceCase{kSave, "notes.txt", IDYES, "C:\\new.mp3\r\n\r\n"},
                      ReplaceCase{kExport, "mix.m3u8", IDNO, nullptr},
                      // Named from the playlist's folder, as the dialog's first kind writes.
                      ReplaceCase{kExport, "mix.m3u8", IDYES, "..\\new.mp3\r\n"}),
    NamedAfterParameter());

// --- Open mp3.txt and Import *.m3u file add to the list -----------------------------------

struct AddingCase {
  Command command;
  const char* file;
  const char* bytes;  // naming C:\Music\b.mp3 and C:\Music\d.mp3
};
std::ostream& operator<<(std::ostream& out, const AddingCase& row) { return out << row.command; }

class AddingCommands : public PlaylistCommands, public ::testing::WithParamInterface<AddingCase> {};

// Loaded as c, a, the list shows a, c, and index 1 is c. The file adds b and d, giving a, b, c, d
// with c at 2; the second time gives a, b, b, c, d, d with c at 3. Duplicates are kept, and the
// selection follows its entry.
TEST_P(AddingCommands, AddToWhatIsThereAtTheSortedPlacesKeepingTheSelection) {
  const std::string a = "C:\\Music\\a.mp3", b = "C:\\Music\\b.mp3", c = "C:\\Music\\c.mp3",
                    d = "C:\\Music\\d.mp3";
  app_.Load({c, a});
  app_.Select(1);
  const std::string file = app_.File(GetParam().file);
  WriteBytes(file, GetParam().bytes);

  app_.ChooseFile(GetParam().command, file);
  EXPECT_EQ(app_.ListOnceItShows({a, b, c, d}), (Entries{a, b, c, d}));
  EXPECT_EQ(app_.Selection(), 2) << "the selection left " << c;
  app_.ChooseFile(GetParam().command, file);
  EXPECT_EQ(app_.ListOnceItShows({a, b, b, c, d, d}), (Entries{a, b, b, c, d, d}));
  EXPECT_EQ(app_.Selection(), 3) << "the selection left " << c;
  app_.Process().ExpectNoOtherDialog();
}

// Both files name d before b, so the sorted places cannot come from the file's order. In the text
// file "never.mp3" follows the empty line, and listing it would break the exact comparison.
INSTANTIATE_TEST_SUITE_P(
    Commands, AddingCommands,
    ::testing::Values(
        // Reading stops at the file's empty line.
        AddingCase{kOpen, "more.txt",
                   "C:\\Music\\d.mp3\r\nC:\\Music\\b.mp3\r\n\r\nC:\\Music\\never.mp3\r\n"},
        AddingCase{kImport, "more.m3u",
                   "#EXTM3U\r\n#EXTINF:61,Artist - D\r\nC:\\Music\\d.mp3\r\n"
                   "#EXTINF:62,Artist - B\r\nC:\\Music\\b.mp3\r\n"}),
    NamedAfterParameter());

// Unlike in a text playlist, an empty line does not end the reading here: two tracks follow it.
// Lines starting with "#" give no entry, a relative path is taken from the playlist's folder, and
// the last line counts without a line end.
TEST_F(PlaylistCommands, ImportTakesTheTrackPathsOfAnExtendedM3uFile) {
  const std::string file = app_.File("Mix.m3u");
  WriteBytes(file,
             "#EXTM3U\r\n"
             "#EXTINF:215,First Artist - Opening\r\n"
             "D:\\Music\\First Artist\\01 Opening.mp3\r\n"
             "\r\n"
             "#EXTINF:187,Second Artist - Relative\r\n"
             "Album\\02 Relative.mp3\r\n"
             "#EXTINF:-1,Last Artist - Closing\r\n"
             "C:\\Music\\Last Artist\\03 Closing.mp3");

  app_.ChooseFile(kImport, file);

  // In sorted order, not the file's. The middle entry lies in the test's folder, so the
  // expectation needs that folder to sort after "C:\Music\Last Artist" and before drive D.
  const Entries expected{"C:\\Music\\Last Artist\\03 Closing.mp3",
                         app_.File("Album\\02 Relative.mp3"),
                         "D:\\Music\\First Artist\\01 Opening.mp3"};
  EXPECT_EQ(app_.ListOnceItShows(expected), expected);
  app_.Process().ExpectNoOtherDialog();
}

TEST_F(PlaylistCommands, ATypedNameWithoutExtensionOpensAndImportsTheFileWithIt) {
  // No file is called just "list" or "mix", so the entries can come from nowhere but the names
  // with the extension added.
  WriteBytes(app_.File("list.txt"), "C:\\from list.mp3\r\n\r\n");
  WriteBytes(app_.File("mix.m3u"), "#EXTM3U\r\nC:\\from mix.mp3\r\n");
  app_.ChooseFile(kOpen, app_.File("list"));
  ASSERT_EQ(app_.ListOnceItShows({"C:\\from list.mp3"}), Entries{"C:\\from list.mp3"});
  app_.ChooseFile(kImport, app_.File("mix"));
  EXPECT_EQ(app_.ListOnceItShows({"C:\\from list.mp3", "C:\\from mix.mp3"}),
            (Entries{"C:\\from list.mp3", "C:\\from mix.mp3"}));
}

// --- Files that cannot be read or written --------------------------------------------

struct UnreadableCase {
  const char* name;
  Command command;
  const char* typed;  // inside the test's folder
  // The system's error code whose message must end the warning. A missing file and a missing
  // folder have different codes, so the report has to keep them apart.
  DWORD error;
};
std::ostream& operator<<(std::ostream& out, const UnreadableCase& row) { return out << row.name; }

class UnreadableFile : public PlaylistCommands,
                       public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFile, IsReportedAndTheListStaysAsItWas) {
  const UnreadableCase& row = GetParam();
  app_.Load(kThree);
  app_.Select(1);
  const ListState before = app_.Shown();
  const std::string path = app_.File(row.typed);

  const FileDialogWindow dialog = app_.DialogOf(row.command);
  dialog.TypeFileName(path);
  dialog.Ok();
  const MessageBoxWindow box = app_.WaitForMessageBox();

  // The owner must be the main window, so a "not found" message shown by the file dialog itself
  // would not match: the dialog has to accept the name and Orvelle has to report it.
  EXPECT_EQ(LookOf(box), Warning("The file \"" + path + "\" could not be opened.\n\n" +
                                     PlatformReason(row.error),
                                 app_.Window()));
  box.Press(IDOK);
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), before);
  EXPECT_TRUE(::IsWindowEnabled(app_.Window()));
}

INSTANTIATE_TEST_SUITE_P(
    Names, UnreadableFile,
    ::testing::Values(UnreadableCase{"OpenOfAFileThatDoesNotExist", kOpen, "missing.txt",
                                     ERROR_FILE_NOT_FOUND},
                      UnreadableCase{"OpenInAFolderThatDoesNotExist", kOpen, "gone\\list.txt",
                                     ERROR_PATH_NOT_FOUND},
                      UnreadableCase{"ImportOfAFileThatDoesNotExist", kImport, "missing.m3u",
                                     ERROR_FILE_NOT_FOUND},
                      UnreadableCase{"ImportInAFolderThatDoesNotExist", kImport, "gone\\mix.m3u",
                                     ERROR_PATH_NOT_FOUND},
                      // Named whole, in any script.
                      UnreadableCase{"OpenOfANameInOtherScripts", kOpen,
                                     "Кино 夜に駆ける \U0001F3B5.txt", ERROR_FILE_NOT_FOUND},
                      UnreadableCase{"ImportOfANameInOtherScripts", kImport,
                                     "Żółć 봄날 Cafe\u0301.m3u", ERROR_FILE_NOT_FOUND}),
    NamedAfterParameter());

// A file opened by another program without sharing, as an editor or a player may hold it.
class HeldFile {
 public:
  // The share mode 0 makes other attempts to open the file fail until this handle is closed, and
  // OPEN_EXISTING requires the file to be there already.
  explicit HeldFile(const std::string& path)
      : file_(::CreateFileW(test::FromUtf8(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            0, nullptr)) {
    // Without this the test would go on with a file that nobody holds, and the save would succeed.
    if (!file_) throw std::runtime_error("cannot hold " + path + " open");
  }

 private:
  afx::UniqueFile file_;
};

struct UnwritableCase {
  const char* name;
  const char* typed;  // inside the test's folder
  const char* old;    // what the file held before, or null when there was none
  bool held;
  // Left empty in the held row, whose expected text is fixed and does not come from an error code.
  std::vector<DWORD> errors;  // any of these; a held file is said to be held
};
std::ostream& operator<<(std::ostream& out, const UnwritableCase& row) { return out << row.name; }

class UnwritableFile : public PlaylistCommands,
                       public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableFile, IsReportedAndTheOldFileAndTheListStayAsTheyWere) {
  const UnwritableCase& row = GetParam();
  const std::string path = app_.File(row.typed);
  if (row.old) WriteBytes(path, row.old);
  app_.Load(kThree);
  app_.Select(0);
  const ListState before = app_.Shown();
  // Taken after the old content is written, since the handle would shut out that write too.
  std::unique_ptr<HeldFile> held = row.held ? std::make_unique<HeldFile>(path) : nullptr;

  app_.ChooseFile(kSave, path);
  // In the held row the box comes only after the program has tried for 2 seconds, so the wait for
  // it has to last longer than that.
  const MessageBoxWindow box = app_.WaitForMessageBox();

  const MessageBoxLook look = LookOf(box);
  const std::string said = "The playlist was not saved to \"" + path + "\".\n\n";
  bool expected = false;
  for (DWORD error : row.errors)
    expected = expected || look == Warning(said + PlatformReason(error), app_.Window());
  // A file held open is tried again for a while, and then said to be held.
  if (row.held)
    expected = look == Warning(said + "Another program (a player, OneDrive or an antivirus, "
                                      "perhaps) kept the file open for 2 seconds, and the file is "
                                      "as it was. Close it there, then try again.",
                               app_.Window());
  EXPECT_TRUE(expected) << look << "\nexpected the text " << said << "and the reason for one of "
                        << ::testing::PrintToString(row.errors);
  box.Press(IDOK);
  // Let go before the file is read below: with the handle still open, the test's own read would be
  // refused like the program's save.
  held.reset();
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), before) << "a failed save moved the selection or changed the list";
  // There after the failed save exactly if it was there before: a failure may neither delete the
  // old file nor leave a new one.
  EXPECT_EQ(FileExists(path), row.old != nullptr);
  if (row.old) {
    EXPECT_EQ(ReadBytes(path), row.old);
  }
  EXPECT_FALSE(FileExists(path + ".orvelle-tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, UnwritableFile,
    ::testing::Values(
        UnwritableCase{
            "InAFolderThatIsGone", "gone\\list.txt", nullptr, false, {ERROR_PATH_NOT_FOUND}},
        UnwritableCase{"InAFolderOfANameInOtherScriptsThatIsGone",
                       "Τα παιδιά \U0001F3B5\\list.txt",
                       nullptr,
                       false,
                       {ERROR_PATH_NOT_FOUND}},
        UnwritableCase{"HeldOpenByAnotherProgram",
                       "held.txt",
                       "C:\\old.mp3\r\n\r\n",
                       true,
                       {}}),
    NamedAfterParameter());

// --- A dialog that cannot be opened ------------------------------------------------

// The system's current file dialog, which "Browse for MP3" and "Find Moved Files..." show,
// named to COM by a DLL that is not there, for as long as the test runs; given back after.
class FileOpenDialogGone {
 public:
  // The server's path is read first, while the key still has it, since the destructor can give
  // back only what was kept here.
  FileOpenDialogGone() : server_(RegistryText(HKEY_CLASSES_ROOT, kServerKey).value_or("")) {
    if (server_.empty()) Fail("the file dialog's class has no server to take away");
    SetRegistryText(HKEY_CLASSES_ROOT, kServerKey, "", "orvelle_no_such_dialog.dll");
  }
  // Runs however the test leaves the scope, by a failed ASSERT or an exception too. A process
  // killed in between would leave the class without its dialog.
  ~FileOpenDialogGone() {
    afx::WriteRegistryText(HKEY_CLASSES_ROOT, test::FromUtf8(kServerKey).c_str(), nullptr,
                           test::FromUtf8(server_));
  }
  // A copy would write the old server back when it was destroyed, while the first object still
  // counted on its being gone.
  FileOpenDialogGone(const FileOpenDialogGone&) = delete;
  FileOpenDialogGone& operator=(const FileOpenDialogGone&) = delete;

 private:
  // COM finds the DLL of an in-process class under this key. The registry is not private to the
  // test, so other programs that ask for this dialog meanwhile are refused it too.
  static constexpr char kServerKey[] = "CLSID\\{DC1C5A9C-E88A-4DDE-A5A1-60F82A20AEF7}\\InprocServer32";
  std::string server_;
};

class DialogNotOpened : public PlaylistCommands, public ::testing::WithParamInterface<Command> {};

TEST_P(DialogNotOpened, IsToldWithTheReasonNotTakenForCancelAndChangesNothing) {
  const Command& command = GetParam();
  app_.Load({"C:\\Music\\a.mp3"});
  const ListState before = app_.Shown();
  {
    // Lives just to the end of this block, so the registry is restored before the dialog is opened
    // again below.
    FileOpenDialogGone gone;
    const MessageBoxWindow box = app_.AskedBy(command);
    const MessageBoxLook look = LookOf(box);
    const std::string said = "The dialog could not be opened.\n\n";
    // The beginning is compared exactly and the reason after it must merely be there, as its
    // wording comes from the failed call.
    EXPECT_EQ(look.text.substr(0, said.size()), said) << look.text;
    EXPECT_GT(look.text.size(), said.size()) << "no reason given";
    EXPECT_EQ(look.icon, "exclamation");
    EXPECT_EQ(look.buttons, std::vector<int>{IDOK});
    box.Press(IDOK);
    app_.Process().ExpectNoOtherDialog();
    EXPECT_EQ(app_.Shown(), before);
  }
  // With the dialog back, the command opens it as always.
  app_.DialogOf(command).Cancel();
  // Opening and cancelling the restored dialog must leave the list as it was before the failure.
  EXPECT_EQ(app_.Shown(), before);
}

INSTANTIATE_TEST_SUITE_P(WithTheCurrentFileDialog, DialogNotOpened, ::testing::Values(kBrowse, kFindMoved),
                         NamedAfterParameter());

// --- A command that an error inside Orvelle stops -----------------------------------

// The list box answers a length no text can have for the selected entry, as the probe makes it
// (Wine's never does): "Play selected MP3" throws reading it, inside the window's procedure.
TEST_F(PlaylistCommands, ACommandThatAnErrorInsideOrvelleStopsSaysSoAndTheWindowGoesOn) {
  if (!kMisstatedLengthFails) GTEST_SKIP() << "a 64-bit copy has room for the misstated entry";
  app_.Load({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"});
  app_.Select(1);
  // The same index as the selection, because Play reads the selected entry; misstating another one
  // would not make the command fail.
  MisstateTextLength(app_.List(), 1);
  const MessageBoxWindow box = app_.AskedBy(kPlay);
  EXPECT_EQ(LookOf(box), Warning("The command could not be completed.\n\n"
                                 "An unexpected error inside Orvelle stopped it.",
                                 app_.Window()));
  box.Press(IDOK);
  app_.Process().ExpectNoOtherDialog();
  // The count and the selection are checked without reading the entries' texts, as the length of
  // one of them is misstated.
  EXPECT_EQ(ListCount(app_.List()), 2);
  EXPECT_EQ(app_.Selection(), 1);
  // The window answers on: it asks before it quits, and ends as it always does.
  const MessageBoxWindow question = app_.AskedBy({"Close", IDOK, true});
  EXPECT_EQ(question.Text(), "Are you sure you want to quit?");
  question.Press(IDYES);
  // Exit code 0 shows that the error was handled within the command and did not stay behind to end
  // the program abnormally.
  EXPECT_EQ(app_.Process().WaitForExit(), 0u);
}

}  // namespace
}  // namespace orvelle::e2e
