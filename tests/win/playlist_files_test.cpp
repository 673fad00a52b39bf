// The playlist's file commands over a real sorted list box: what they read, write and leave.
#include "window/playlist_files.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "playlist_test_bed.h"

namespace orvelle {
namespace {

using test::Entries;
using test::MixedPaths;
using test::ReadBytes;
using test::WriteBytes;

class PlaylistFiles : public test::PlaylistTestBed {};

TEST_F(PlaylistFiles, SaveClearOpenGivesTheSamePlaylist) {
  const std::string longEntry = "C:\\Music\\" + std::string(1000, 'L') + ".mp3";
  playlist_.AddAll({"C:\\Music\\b.mp3", longEntry, "C:\\Music\\a.mp3", "C:\\Music\\a.mp3",
                    "D:\\x y\\\xe9t\xe9.mp3"});
  const Entries before = playlist_.Entries();
  const std::string file = folder_.File("mp3.txt");
  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  playlist_.Clear();
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  EXPECT_EQ(playlist_.Entries(), before);
}

struct SaveCase {
  const char* name;
  Entries entries;
  std::string bytes;
  int selected;  // afterwards: the last entry
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveTextPlaylistFile : public PlaylistFiles,
                             public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTextPlaylistFile, SavesExactlyTheseBytesAndSelectsTheLastEntry) {
  const std::string file = folder_.File("mp3.txt");
  playlist_.AddAll(GetParam().entries);
  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  EXPECT_EQ(ReadBytes(file), GetParam().bytes);
  EXPECT_EQ(playlist_.Selected(), GetParam().selected);
  EXPECT_FALSE(test::FileExists(TemporaryFileFor(file)));
}

const std::string kLongEntry = "C:\\" + std::string(100000, 'l') + ".mp3";

INSTANTIATE_TEST_SUITE_P(
    Lists, SaveTextPlaylistFile,
    ::testing::Values(SaveCase{"Empty", {}, "\r\n", LB_ERR},
                      SaveCase{"InTheListsOrder",
                               {"C:\\Music\\b.mp3", "C:\\Music\\a.mp3"},
                               "C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\r\n\r\n",
                               1},
                      SaveCase{"EmptyEntryLeftOut", {"", "b"}, "b\r\n\r\n", 1},
                      SaveCase{"LongEntryWhole",
                               {kLongEntry, "C:\\b.mp3"},
                               "C:\\b.mp3\r\n" + kLongEntry + "\r\n\r\n",
                               1}),
    [](const auto& info) { return std::string(info.param.name); });

struct OpenCase {
  const char* name;
  std::string bytes;
  Entries entries;  // in the list's sorted order
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpenTextPlaylistFile : public PlaylistFiles,
                             public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTextPlaylistFile, AddsItsEntriesSorted) {
  const std::string file = folder_.File("list.txt");
  WriteBytes(file, GetParam().bytes);
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  EXPECT_EQ(playlist_.Entries(), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenTextPlaylistFile,
    ::testing::Values(OpenCase{"OnlyTheEmptyLine", "\r\n", {}},
                      OpenCase{"StopsAtFirstEmptyLine", "b\r\na\r\n\r\nc\r\n", {"a", "b"}},
                      OpenCase{"WithoutFinalEmptyLine", "b\r\na\r\n", {"a", "b"}},
                      OpenCase{"LastLineWithoutNewline", "b\r\na", {"a", "b"}},
                      OpenCase{"BareLineFeeds", "c\nb\na\n\n", {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaylistFiles, OpeningAddsToWhatIsThereAndTwiceAddsTwice) {
  const std::string file = folder_.File("list.txt");
  WriteBytes(file, "b\r\nd\r\n\r\n");
  playlist_.AddAll({"c"});
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  EXPECT_EQ(playlist_.Entries(), (Entries{"b", "b", "c", "d", "d"}));
}

TEST_F(PlaylistFiles, AFileThatCannotBeOpenedAddsNothingAndSaysWhy) {
  playlist_.AddAll({"a"});
  Outcome outcome = OpenTextPlaylist(playlist_, folder_.File("missing.txt"));
  EXPECT_FALSE(outcome);
  EXPECT_FALSE(outcome.reason.empty());
  EXPECT_EQ(playlist_.Entries(), Entries{"a"});
}

TEST_F(PlaylistFiles, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  const std::string file = folder_.File("mp3.txt");
  WriteBytes(file, "old\r\n\r\n");
  // A folder in the way of the temporary file makes the save fail before the old file is touched.
  ASSERT_TRUE(::CreateDirectoryA(TemporaryFileFor(file).c_str(), nullptr));
  playlist_.AddAll({"new"});
  Outcome outcome = SaveTextPlaylist(playlist_, file);
  EXPECT_FALSE(outcome);
  EXPECT_FALSE(outcome.reason.empty());
  EXPECT_EQ(ReadBytes(file), "old\r\n\r\n");
  EXPECT_EQ(playlist_.Selected(), LB_ERR);

  Outcome intoMissingFolder = SaveTextPlaylist(playlist_, folder_.File("gone\\mp3.txt"));
  EXPECT_FALSE(intoMissingFolder);
  EXPECT_FALSE(test::FileExists(folder_.File("gone")));
}

TEST_F(PlaylistFiles, SavingReplacesAnExistingFile) {
  const std::string file = folder_.File("mp3.txt");
  WriteBytes(file, "old entry that is longer than the new content\r\n\r\n");
  playlist_.AddAll({"n"});
  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  EXPECT_EQ(ReadBytes(file), "n\r\n\r\n");
}

TEST_F(PlaylistFiles, SavesTheListAsItStandsAndSelectsTheLastEntry) {
  const Entries entries = MixedPaths(1000, 41);
  const std::string file = folder_.File("mp3.txt");
  {
    std::string bytes;
    for (const std::string& entry : entries) bytes += entry + "\n";
    WriteBytes(file, bytes);
  }
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  AddOneByOne(entries);
  std::string expected;
  for (const std::string& entry : NaiveInPlaylistOrder()) expected += entry + "\r\n";
  expected += "\r\n";

  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  EXPECT_EQ(ReadBytes(file), expected);
  EXPECT_EQ(playlist_.Selected(), int(entries.size()) - 1);
}

TEST_F(PlaylistFiles, GivesTheCursorBackAfterWork) {
  const HCURSOR cross = ::LoadCursorA(nullptr, IDC_CROSS);
  ::SetCursor(cross);
  const std::string file = folder_.File("mp3.txt");
  WriteBytes(file, "b\r\na\r\n\r\n");
  ASSERT_TRUE(OpenTextPlaylist(playlist_, file));
  EXPECT_EQ(::GetCursor(), cross);
  ASSERT_TRUE(SaveTextPlaylist(playlist_, file));
  EXPECT_EQ(::GetCursor(), cross);
  EXPECT_FALSE(OpenTextPlaylist(playlist_, folder_.File("missing.txt")));
  EXPECT_EQ(::GetCursor(), cross);
  playlist_.Clear();
  EXPECT_EQ(::GetCursor(), cross);
}

}  // namespace
}  // namespace orvelle
