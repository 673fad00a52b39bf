// The playlist's file commands over a real sorted list box: what they read, write and leave.
#include "window/commands/playlist_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/file_io.h"
#include "playlist_test_bed.h"
#include "utf16_script_names.h"
#include "tests/native/utf16_bytes.h"
#include "tests/support/text_conversion.h"

namespace orvelle {
namespace {

using test::Entries;
using test::MixedPaths;
using test::ReadBytes;
using test::ScriptName;
using test::ScriptNames;
using test::Utf16FileBytes;
using test::Utf8;
using test::WriteBytes;

const std::string kUtf8Mark = "\xef\xbb\xbf";

// The ANSI files' bytes are those of code page 1252.
class PlaylistFiles : public test::PlaylistTestBed {
 protected:
  void SetUp() override {
    PlaylistTestBed::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before going on.
    if (HasFatalFailure()) return;
    // Under another code page the byte strings below would stand for other letters. Failing in
    // SetUp keeps the test body from running.
    ASSERT_EQ(::GetACP(), 1252u) << "the ANSI files' bytes assume code page 1252";
  }
};

TEST_F(PlaylistFiles, SaveClearOpenGivesTheSamePlaylist) {
  // 9 + 1000 + 4 = 1013 characters, well past MAX_PATH. An entry is text here, so the file it
  // names need not exist.
  const std::wstring longEntry = L"C:\\Music\\" + std::wstring(1000, L'L') + L".mp3";
  Entries inEveryScript;
  for (const ScriptName& script : ScriptNames())
    inEveryScript.push_back(L"C:\\" + script.name + L"\\" + script.name + L".mp3");
  // The first list fits code page 1252 and is saved as ANSI; the second does not and is saved as
  // UTF-8. The first also holds a duplicate, which must come back twice.
  const Entries lists[] = {
      {L"C:\\Music\\b.mp3", longEntry, L"C:\\Music\\a.mp3", L"C:\\Music\\a.mp3",
       L"D:\\x y\\\xe9t\xe9.mp3"},
      inEveryScript,
  };
  const std::wstring file = folder_.File(L"mp3.txt");
  for (const Entries& entries : lists) {
    playlist_.Clear();
    playlist_.AddAll(entries);
    // Taken from the list box and not from `entries`, because the box has sorted them.
    const Entries before = playlist_.Entries();
    ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
    playlist_.Clear();
    ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
    EXPECT_EQ(playlist_.Entries(), before);
  }
}

struct SaveCase {
  std::string name;
  Entries entries;
  std::string bytes;
  int selected;  // afterwards: the last entry
};
// GoogleTest finds this by argument lookup and prints the name in its messages, instead of entries
// that may be a hundred thousand characters long.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveTextPlaylistFile : public PlaylistFiles,
                             public ::testing::WithParamInterface<SaveCase> {};

// The text is compared as raw bytes, so line ends, mark and encoding all count. The temporary file
// the save goes through must be gone afterwards.
TEST_P(SaveTextPlaylistFile, SavesExactlyTheseBytesAndSelectsTheLastEntry) {
  const std::wstring file = folder_.File(L"mp3.txt");
  playlist_.AddAll(GetParam().entries);
  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  EXPECT_EQ(ReadBytes(file), GetParam().bytes);
  EXPECT_EQ(playlist_.Selected(), GetParam().selected);
  EXPECT_FALSE(test::FileExists(TemporaryFileFor(file)));
}

const std::wstring kLongEntry = L"C:\\" + std::wstring(100000, L'l') + L".mp3";

// While every entry has its characters in the code page, the file is the ANSI file the
// program always wrote; otherwise it is UTF-8 with its mark, every entry in UTF-8.
std::vector<SaveCase> SaveCases() {
  // The text ends with an empty line, which is all an empty list writes. An empty entry is left
  // out of the file but stays in the list at index 0, so "b" is selected at 1. One letter outside
  // the code page turns the whole file to UTF-8: beside U+0100 the \xe9 of the other entry becomes
  // C3 A9. The combining accent stays a character of its own, CC 81, and is not joined with its
  // "e" into the \xe9 that ANSI has.
  std::vector<SaveCase> cases = {
      {"Empty", {}, "\r\n", LB_ERR},
      {"InTheListsOrder",
       {L"C:\\Music\\b.mp3", L"C:\\Music\\a.mp3"},
       "C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\r\n\r\n",
       1},
      {"EmptyEntryLeftOut", {L"", L"b"}, "b\r\n\r\n", 1},
      {"LongEntryWhole",
       {kLongEntry, L"C:\\b.mp3"},
       "C:\\b.mp3\r\n" + Utf8(kLongEntry) + "\r\n\r\n",
       1},
      {"AccentsAndTheEuroSignInAnsi",
       {L"D:\\x y\\\xe9t\xe9.mp3", L"C:\\\x20ac \xc6.mp3"},
       "C:\\\x80 \xc6.mp3\r\nD:\\x y\\\xe9t\xe9.mp3\r\n\r\n",
       1},
      {"Utf8ForALetterWindowsWouldBestFit",
       {L"C:\\\x0100.mp3", L"A:\\\xe9.mp3"},
       kUtf8Mark + "A:\\\xc3\xa9.mp3\r\nC:\\\xc4\x80.mp3\r\n\r\n",
       1},
      {"Utf8ForTheNoteOutsideTheBasicPlane",
       {L"C:\\\U0001f3b5.mp3"},
       kUtf8Mark + "C:\\\xf0\x9f\x8e\xb5.mp3\r\n\r\n",
       0},
      {"Utf8ForTheCombiningAccent",
       {L"C:\\Cafe\u0301.mp3"},
       kUtf8Mark + "C:\\Cafe\xcc\x81.mp3\r\n\r\n",
       0},
  };
  for (const ScriptName& script : ScriptNames()) {
    // The plain entry sorts first and has the same bytes in both encodings, so the mark and the
    // script's name show which one was chosen. The selection ends on the second entry, index 1.
    cases.push_back({std::string("Utf8For") + script.script,
                     {L"C:\\" + script.name + L".mp3", L"A:\\a.mp3"},
                     kUtf8Mark + "A:\\a.mp3\r\nC:\\" + Utf8(script.name) + ".mp3\r\n\r\n",
                     1});
  }
  return cases;
}

// The generated name becomes part of the test's name, so it must be unique within the suite and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lists, SaveTextPlaylistFile, ::testing::ValuesIn(SaveCases()),
                         [](const auto& info) { return info.param.name; });

struct OpenCase {
  const char* name;
  std::string bytes;
  // The test compares without sorting, so a new case has to list these in the order the box gives.
  Entries entries;  // in the list's sorted order
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpenTextPlaylistFile : public PlaylistFiles,
                             public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTextPlaylistFile, AddsItsEntriesSorted) {
  const std::wstring file = folder_.File(L"list.txt");
  WriteBytes(file, GetParam().bytes);
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  EXPECT_EQ(playlist_.Entries(), GetParam().entries);
}

// Sorted, with A: first, while the two texts below start with the C: entry; a reader that kept the
// file's order would fail. The same pair serves the UTF-8 and the UTF-16 cases, so these must all
// decode to equal entries.
const Entries kHandWritten = {L"A:\\caf\xe9.mp3", L"C:\\\u041a\u0438\u043d\u043e.mp3"};
const std::string kHandWrittenUtf8 =
    "C:\\\xd0\x9a\xd0\xb8\xd0\xbd\xd0\xbe.mp3\r\nA:\\caf\xc3\xa9.mp3\r\n\r\n";
constexpr std::u16string_view kHandWrittenText =
    u"C:\\\u041a\u0438\u043d\u043e.mp3\r\nA:\\caf\xe9.mp3\r\n\r\n";

// The file ends at its first empty line, so "c" after it is not read; without such a line, reading
// goes on to the end of the file. Bytes without a mark are still read as UTF-8 when they are valid
// UTF-8. The old ANSI file is not: \xc9 opens a two-byte sequence but "t" follows, so it is read
// in code page 1252, where \x80 is the euro sign.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenTextPlaylistFile,
    ::testing::Values(
        OpenCase{"OnlyTheEmptyLine", "\r\n", {}},
        OpenCase{"StopsAtFirstEmptyLine", "b\r\na\r\n\r\nc\r\n", {L"a", L"b"}},
        OpenCase{"WithoutFinalEmptyLine", "b\r\na\r\n", {L"a", L"b"}},
        OpenCase{"LastLineWithoutNewline", "b\r\na", {L"a", L"b"}},
        OpenCase{"BareLineFeeds", "c\nb\na\n\n", {L"a", L"b", L"c"}},
        OpenCase{"OldAnsiFileWithAccents",
                 "C:\\\xc9t\xe9\\caf\xe9.mp3\r\nA:\\\x80.mp3\r\n\r\n",
                 {L"A:\\\x20ac.mp3", L"C:\\\xc9t\xe9\\caf\xe9.mp3"}},
        OpenCase{"Utf8WrittenByHandWithoutTheMark", kHandWrittenUtf8, kHandWritten},
        OpenCase{"Utf8WithTheMark", kUtf8Mark + kHandWrittenUtf8, kHandWritten},
        OpenCase{"Utf16LittleEndian", Utf16FileBytes(kHandWrittenText, false), kHandWritten},
        OpenCase{"Utf16BigEndian", Utf16FileBytes(kHandWrittenText, true), kHandWritten},
        OpenCase{"OutsideTheBasicPlane",
                 "C:\\\xf0\x9f\x8e\xb5.mp3\r\n\r\n",
                 {L"C:\\\U0001f3b5.mp3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaylistFiles, OpeningAddsToWhatIsThereAndTwiceAddsTwice) {
  const std::wstring file = folder_.File(L"list.txt");
  WriteBytes(file, "b\r\nd\r\n\r\n");
  // "c" is there before the file is read and must stay, sorted between the two copies of "b" and
  // of "d".
  playlist_.AddAll({L"c"});
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  EXPECT_EQ(playlist_.Entries(), (Entries{L"b", L"b", L"c", L"d", L"d"}));
}

TEST_F(PlaylistFiles, AFileThatCannotBeOpenedAddsNothingAndSaysWhy) {
  playlist_.AddAll({L"a"});
  // An Outcome converts to false on failure and then carries a text for the user in `reason`.
  Outcome outcome = OpenTextPlaylist(playlist_, folder_.File(L"missing.txt"));
  EXPECT_FALSE(outcome);
  EXPECT_FALSE(outcome.reason.empty());
  EXPECT_EQ(playlist_.Entries(), Entries{L"a"});
}

TEST_F(PlaylistFiles, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  const std::wstring file = folder_.File(L"mp3.txt");
  WriteBytes(file, "old\r\n\r\n");
  // A folder in the way of the temporary file makes the save fail before the old file is touched.
  ASSERT_TRUE(::CreateDirectoryW(TemporaryFileFor(file).c_str(), nullptr));
  // A successful save selects the last entry, here index 0. After the failed one the selection
  // must still be none.
  playlist_.AddAll({L"new"});
  Outcome outcome = SaveTextPlaylist(playlist_, file);
  EXPECT_FALSE(outcome);
  EXPECT_FALSE(outcome.reason.empty());
  EXPECT_EQ(ReadBytes(file), "old\r\n\r\n");
  EXPECT_EQ(playlist_.Selected(), LB_ERR);

  // Saving does not create folders: the missing one makes it fail and is still missing afterwards.
  Outcome intoMissingFolder = SaveTextPlaylist(playlist_, folder_.File(L"gone\\mp3.txt"));
  EXPECT_FALSE(intoMissingFolder);
  EXPECT_FALSE(test::FileExists(folder_.File(L"gone")));
}

TEST_F(PlaylistFiles, SavingReplacesAnExistingFile) {
  const std::wstring file = folder_.File(L"mp3.txt");
  // Longer than what replaces it, so a save that wrote over the old bytes without shortening the
  // file would leave a tail behind.
  WriteBytes(file, "old entry that is longer than the new content\r\n\r\n");
  playlist_.AddAll({L"n"});
  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  EXPECT_EQ(ReadBytes(file), "n\r\n\r\n");
}

TEST_F(PlaylistFiles, SavesTheListAsItStandsAndSelectsTheLastEntry) {
  const Entries entries = MixedPaths(1000, 41);
  ASSERT_TRUE(std::any_of(entries.begin(), entries.end(), [](const std::wstring& entry) {
    return std::any_of(entry.begin(), entry.end(), [](wchar_t c) { return c >= 0x0400; });
  })) << "an entry in another script makes the file UTF-8";
  const std::wstring file = folder_.File(L"mp3.txt");
  {
    // Written in the order the entries came, with bare line feeds, no mark and no empty line at
    // the end. The save below must produce its own form and carry none of this over.
    std::string bytes;
    for (const std::wstring& entry : entries) bytes += Utf8(entry) + "\n";
    WriteBytes(file, bytes);
  }
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  // Gives the expected order by a separate way that leaves playlist_ alone; the selection checked
  // at the end counts `entries` once.
  AddOneByOne(entries);
  std::string expected = kUtf8Mark;
  for (const std::wstring& entry : NaiveInPlaylistOrder()) expected += Utf8(entry) + "\r\n";
  expected += "\r\n";

  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  EXPECT_EQ(ReadBytes(file), expected);
  EXPECT_EQ(playlist_.Selected(), int(entries.size()) - 1);
}

// A file and a folder named in each script: saved, replaced and opened again by that name.
class FileNamedInAScript : public PlaylistFiles,
                           public ::testing::WithParamInterface<ScriptName> {};

TEST_P(FileNamedInAScript, IsSavedReplacedAndOpenedByItsName) {
  const std::wstring& name = GetParam().name;
  // The folder has to be made first, because a save into a missing folder fails.
  ASSERT_TRUE(::CreateDirectoryW(folder_.File(name).c_str(), nullptr));
  const std::wstring entry = L"C:\\" + name + L".mp3";
  // One file stands beside the folder and one inside it, so the script's letters are tried both in
  // a file name and in the folder part of the path.
  for (const std::wstring& file :
       {folder_.File(name + L".txt"), folder_.File(name + L"\\" + name + L".txt")}) {
    playlist_.Clear();
    playlist_.AddAll({L"A:\\a.mp3"});
    ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
    // The file's own name has no say in the encoding: the entry is plain, so there is no mark.
    EXPECT_EQ(ReadBytes(file), "A:\\a.mp3\r\n\r\n");
    // The new entry needs UTF-8, so the second save must replace an ANSI file by one with the
    // mark.
    playlist_.Add(entry);
    ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
    EXPECT_EQ(ReadBytes(file), kUtf8Mark + "A:\\a.mp3\r\nC:\\" + Utf8(name) + ".mp3\r\n\r\n");
    EXPECT_FALSE(test::FileExists(TemporaryFileFor(file)));
    playlist_.Clear();
    ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
    EXPECT_EQ(playlist_.Entries(), (Entries{L"A:\\a.mp3", entry}));
  }
  const Outcome missing = OpenTextPlaylist(playlist_, folder_.File(name + L"-missing.txt"));
  // The exact code shows that the name arrived whole. Had its letters become question marks, which
  // no file name may hold, Windows would report an invalid name instead.
  EXPECT_EQ(missing.error, ERROR_FILE_NOT_FOUND);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FileNamedInAScript, ::testing::ValuesIn(ScriptNames()),
                         [](const auto& info) { return std::string(info.param.script); });

// Files in folders a thousand characters deep, and entries there: saved, exported, opened and
// imported by their ordinary paths.
TEST_F(PlaylistFiles, PathsOfAnyLengthAreSavedExportedOpenedAndImported) {
  std::wstring folder = folder_.WidePath();
  // A round adds 201 characters, so a start of 40 gives 241, 442, 643, 844 and 1045 after five
  // folders. A single name of 200 stays below the file system's limit of 255.
  while (folder.size() < 1000) {
    folder += L"\\" + std::wstring(200, L'f');
    ASSERT_TRUE(::CreateDirectoryW((L"\\\\?\\" + folder).c_str(), nullptr)) << ::GetLastError();
  }
  const std::wstring entry = folder + L"\\deep song.mp3";
  const std::wstring list = folder + L"\\mp3.txt";
  const std::wstring exported = folder + L"\\playlist.m3u8";
  playlist_.AddAll({entry});

  ASSERT_TRUE(SaveTextPlaylist(playlist_, list));
  // With false the entry is written with its full path. With true, further down, it is written
  // relative to the folder of the M3U file, which leaves the bare file name. Neither form has the
  // empty line that ends a text playlist.
  ASSERT_TRUE(ExportM3u(playlist_, exported, false));
  EXPECT_EQ(ReadBytes(L"\\\\?\\" + list), Utf8(entry) + "\r\n\r\n");
  EXPECT_EQ(ReadBytes(L"\\\\?\\" + exported), "#EXTM3U\r\n" + Utf8(entry) + "\r\n");
  const std::wstring relative = folder + L"\\relative.m3u8";
  ASSERT_TRUE(ExportM3u(playlist_, relative, true));
  EXPECT_EQ(ReadBytes(L"\\\\?\\" + relative), "#EXTM3U\r\ndeep song.mp3\r\n");
  EXPECT_FALSE(test::FileExists(L"\\\\?\\" + TemporaryFileFor(list)));
  playlist_.Clear();
  // Opening and importing both add to the list, so the one entry is there twice afterwards, and
  // the second save writes it twice.
  ASSERT_TRUE(OpenTextPlaylist(playlist_, list));
  ASSERT_TRUE(ImportM3u(playlist_, exported));
  EXPECT_EQ(playlist_.Entries(), (Entries{entry, entry}));
  // A second save replaces the file.
  ASSERT_TRUE(SaveTextPlaylist(playlist_, list));
  EXPECT_EQ(ReadBytes(L"\\\\?\\" + list), Utf8(entry) + "\r\n" + Utf8(entry) + "\r\n\r\n");
}

TEST_F(PlaylistFiles, GivesTheCursorBackAfterWork) {
  // A cursor set by the test itself, so that restoring some default arrow would be noticed.
  const HCURSOR cross = ::LoadCursorA(nullptr, IDC_CROSS);
  ::SetCursor(cross);
  const std::wstring file = folder_.File(L"mp3.txt");
  WriteBytes(file, "b\r\na\r\n\r\n");
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  EXPECT_EQ(::GetCursor(), cross);
  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  EXPECT_EQ(::GetCursor(), cross);
  // The failing way out has to give the cursor back as well.
  EXPECT_FALSE(OpenTextPlaylist(playlist_, folder_.File(L"missing.txt")));
  EXPECT_EQ(::GetCursor(), cross);
  playlist_.Clear();
  EXPECT_EQ(::GetCursor(), cross);
}

}  // namespace
}  // namespace orvelle
