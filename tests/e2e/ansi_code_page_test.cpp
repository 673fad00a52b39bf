// Playlist files in the ANSI code page, through the real window: an old file, as the program
// always wrote it, reads right and saves back byte for byte; a saved file is in the code page
// exactly while every entry has its characters there, and UTF-8 with a mark otherwise. Once in
// code page 1252 and once in 932, whose double-byte names may end in the byte of "\" (0x5C):
// "表" is 95 5C, "ソ" 83 5C, "能" 94 5C, "十" 8F 5C. Each case runs in its own code page only
// (see CMakeLists.txt) and fails anywhere else.
#include <gtest/gtest.h>

#include "tests/driver/script_file_names.h"

namespace orvelle::e2e {
namespace {

constexpr char kMark[] = "\xEF\xBB\xBF";

// Where the text says "<folder>", the test's folder.
std::string InFolder(std::string text, const std::string& folder) {
  const std::string placeholder = "<folder>";
  for (size_t at; (at = text.find(placeholder)) != std::string::npos;)
    text.replace(at, placeholder.size(), folder);
  return text;
}
Entries InFolder(const Entries& entries, const std::string& folder) {
  Entries placed;
  for (const std::string& entry : entries) placed.push_back(InFolder(entry, folder));
  return placed;
}

template <class Case>
class InItsCodePage : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(RequireCodePage(this->GetParam().codePage)); }
  RunningOrvelle app_;
};

// --- An old file --------------------------------------------------------------------------

struct OldFileCase {
  const char* name;
  unsigned codePage;
  Command command;
  const char* file;
  std::string bytes;
  Entries shown;      // in UTF-8
  std::string saved;  // with the shown entries and nothing else
};
std::ostream& operator<<(std::ostream& out, const OldFileCase& row) { return out << row.name; }

using OldAnsiFile = InItsCodePage<OldFileCase>;

TEST_P(OldAnsiFile, ReadsRightAndSavesBackInTheCodePageByteForByte) {
  const OldFileCase& row = GetParam();
  const std::string folder = app_.FolderPath();
  const std::string file = app_.File(row.file);
  WriteBytes(file, row.bytes);

  ChooseFile(app_, row.command, file);
  const Entries shown = InFolder(row.shown, folder);
  ASSERT_EQ(app_.ListOnceItShows(shown), shown);

  EXPECT_EQ(SaveAndRead(app_, app_.File("saved.txt")), InFolder(row.saved, folder));
  app_.Process().ExpectNoOtherDialog();
}

const std::string kOldCp1252Text =
    "C:\\Musique\\Caf\xE9 cr\xE8me.mp3\r\nC:\\Musique\\\xC9t\xE9 \xE0 Paris.mp3\r\n\r\n";
const std::string kOldShiftJisText =
    "C:\\1 \x83\x66\x81\x5B\x83\x5E\\\x97\x5C\x92\xE8\x95\x5C.mp3\r\n"
    "C:\\2 \x83\x5C\x83\x74\x83\x67\\\x94\x5C\x97\xCD.mp3\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cp1252, OldAnsiFile,
    ::testing::Values(
        OldFileCase{"TextPlaylist",
                    1252,
                    kOpen,
                    "mp3.txt",
                    kOldCp1252Text,
                    {"C:\\Musique\\Café crème.mp3", "C:\\Musique\\Été à Paris.mp3"},
                    kOldCp1252Text},
        OldFileCase{"M3u",
                    1252,
                    kImport,
                    "old.m3u",
                    "#EXTM3U\r\n#EXTINF:305,Bj\xF6rk - J\xF3ga\r\nC:\\M\xFCsik\\J\xF3ga.mp3\r\n"
                    "Bj\xF6rk\\..\\Hyperballad \xBD.mp3\r\n",
                    {"C:\\Müsik\\Jóga.mp3", "<folder>\\Hyperballad ½.mp3"},
                    "C:\\M\xFCsik\\J\xF3ga.mp3\r\n<folder>\\Hyperballad \xBD.mp3\r\n\r\n"}),
    NamedAfterParameter());

// Where a name's last byte is that of "\", it is no separator: the file is read as text of
// the code page first.
INSTANTIATE_TEST_SUITE_P(
    ShiftJis932, OldAnsiFile,
    ::testing::Values(OldFileCase{"TextPlaylist",
                                  932,
                                  kOpen,
                                  "mp3.txt",
                                  kOldShiftJisText,
                                  {"C:\\1 データ\\予定表.mp3", "C:\\2 ソフト\\能力.mp3"},
                                  kOldShiftJisText},
                      OldFileCase{"M3u",
                                  932,
                                  kImport,
                                  "old.m3u",
                                  "#EXTM3U\r\n#EXTINF:61,\x97\x5C\x92\xE8\x95\x5C\r\n"
                                  "C:\\1 \x83\x66\x81\x5B\x83\x5E\\\x97\x5C\x92\xE8\x95\x5C.mp3\r\n"
                                  "2 \x83\x5C\\\x94\x5C.mp3\r\n"
                                  "3 \x95\x5C\\..\\4 \x8F\x5C.mp3\r\n",
                                  {"C:\\1 データ\\予定表.mp3", "<folder>\\2 ソ\\能.mp3",
                                   "<folder>\\4 十.mp3"},
                                  "C:\\1 \x83\x66\x81\x5B\x83\x5E\\\x97\x5C\x92\xE8\x95\x5C.mp3\r\n"
                                  "<folder>\\2 \x83\x5C\\\x94\x5C.mp3\r\n"
                                  "<folder>\\4 \x8F\x5C.mp3\r\n\r\n"}),
    NamedAfterParameter());

// --- What a save writes -------------------------------------------------------------------

struct SaveCase {
  const char* name;
  unsigned codePage;
  Entries entries;  // in UTF-8, in the list's order
  std::string bytes;
};
std::ostream& operator<<(std::ostream& out, const SaveCase& row) { return out << row.name; }

using SavedFile = InItsCodePage<SaveCase>;

TEST_P(SavedFile, IsInTheCodePageExactlyWhenEveryEntryIsThere) {
  const SaveCase& row = GetParam();
  // Opened from a file in UTF-8 without a mark, as a user's editor writes it.
  app_.Load(row.entries);
  ASSERT_EQ(app_.ListOnceItShows(row.entries), row.entries);

  EXPECT_EQ(SaveAndRead(app_, app_.File("saved.txt")), row.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cp1252, SavedFile,
    ::testing::Values(SaveCase{"EveryEntryThere",
                               1252,
                               {"C:\\Café.mp3", "C:\\Müller ½.mp3"},
                               "C:\\Caf\xE9.mp3\r\nC:\\M\xFCller \xBD.mp3\r\n\r\n"},
                      SaveCase{"OneEntryBeyond",
                               1252,
                               {"C:\\Café.mp3", "C:\\Кино.mp3"},
                               kMark + TextPlaylistBytes({"C:\\Café.mp3", "C:\\Кино.mp3"})},
                      // The code page would write them as "L", "o" and "e" without the accent.
                      SaveCase{"LettersThereOnlyByLikeness",
                               1252,
                               {"C:\\Łódź.mp3"},
                               kMark + TextPlaylistBytes({"C:\\Łódź.mp3"})},
                      SaveCase{"ACombiningAccent",
                               1252,
                               {"C:\\Cafe\u0301.mp3"},
                               kMark + TextPlaylistBytes({"C:\\Cafe\u0301.mp3"})}),
    NamedAfterParameter());

INSTANTIATE_TEST_SUITE_P(
    ShiftJis932, SavedFile,
    ::testing::Values(
        SaveCase{"EveryEntryThere",
                 932,
                 {"C:\\1 予定表.mp3", "C:\\2 Кино.mp3"},
                 "C:\\1 \x97\x5C\x92\xE8\x95\x5C.mp3\r\nC:\\2 \x84\x4B\x84\x79\x84\x7E\x84\x80.mp3"
                 "\r\n\r\n"},
        SaveCase{"OneEntryBeyond",
                 932,
                 {"C:\\1 予定表.mp3", "C:\\2 봄날.mp3"},
                 kMark + TextPlaylistBytes({"C:\\1 予定表.mp3", "C:\\2 봄날.mp3"})},
        // Its "―" (81 5C) is not the dash "—".
        SaveCase{"ADashItHasNot",
                 932,
                 {"C:\\1 予定表 — 能.mp3"},
                 kMark + TextPlaylistBytes({"C:\\1 予定表 — 能.mp3"})},
        SaveCase{"ALetterOfAnother",
                 932,
                 {"C:\\1 Café.mp3"},
                 kMark + TextPlaylistBytes({"C:\\1 Café.mp3"})}),
    NamedAfterParameter());

}  // namespace
}  // namespace orvelle::e2e
