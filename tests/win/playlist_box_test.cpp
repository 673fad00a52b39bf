// The playlist over a real sorted list box, and the text playlist file read into it and
// written from it.
#include "window/playlist_box.h"

#include <gtest/gtest.h>

#include "playlist/file_io.h"
#include "test_files.h"

namespace orvelle {
namespace {

using Entries = std::vector<std::string>;
using test::ReadBytes;
using test::WriteBytes;

// A list box with the main window's styles, in a window of its own.
class PlaylistBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = ::CreateWindowExA(0, "STATIC", "test", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
    list_.m_hWnd = ::CreateWindowExA(
        0, "LISTBOX", "",
        WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER |
            WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,
        0, 0, 300, 200, parent_, HMENU(1012), nullptr, nullptr);
    ASSERT_NE(list_.m_hWnd, nullptr);
  }
  void TearDown() override { ::DestroyWindow(parent_); }

  std::string SelectedText() const { return box_.Text(box_.Selected()); }

  HWND parent_ = nullptr;
  CListBox list_;
  PlaylistBox box_{list_};
  test::TemporaryFolder folder_;
};

TEST_F(PlaylistBoxTest, StartsEmptyWithNothingSelected) {
  EXPECT_EQ(box_.Entries(), Entries{});
  EXPECT_EQ(box_.Selected(), LB_ERR);
}

TEST_F(PlaylistBoxTest, KeepsEntriesSortedIgnoringCaseWithDuplicates) {
  for (const char* entry : {"c.mp3", "B.mp3", "a.mp3"}) box_.Add(entry);
  EXPECT_EQ(box_.Entries(), (Entries{"a.mp3", "B.mp3", "c.mp3"}));
  box_.Add("a.mp3");
  box_.Add("C:\\Music\\x.mp3");
  EXPECT_EQ(box_.Entries(), (Entries{"a.mp3", "a.mp3", "B.mp3", "c.mp3", "C:\\Music\\x.mp3"}));
}

TEST_F(PlaylistBoxTest, SelectionFollowsItsEntryWhenOneSortsBefore) {
  box_.AddAll({"m.mp3", "x.mp3"});
  list_.SetCurSel(0);
  box_.Add("a.mp3");
  EXPECT_EQ(box_.Selected(), 1);
  EXPECT_EQ(SelectedText(), "m.mp3");
  box_.AddAll({"b.mp3", "c.mp3", "z.mp3"});
  EXPECT_EQ(SelectedText(), "m.mp3");
}

TEST_F(PlaylistBoxTest, RemovesTheSelectedEntryOnly) {
  box_.AddAll({"a", "b", "c"});
  box_.RemoveSelected();
  EXPECT_EQ(box_.Entries(), (Entries{"a", "b", "c"}));
  list_.SetCurSel(1);
  box_.RemoveSelected();
  EXPECT_EQ(box_.Entries(), (Entries{"a", "c"}));
  EXPECT_EQ(box_.Selected(), LB_ERR);
}

TEST_F(PlaylistBoxTest, ClearEmptiesAndIsHarmlessWhenEmpty) {
  box_.Clear();
  box_.AddAll({"a", "b"});
  list_.SetCurSel(1);
  box_.Clear();
  EXPECT_EQ(box_.Entries(), Entries{});
  EXPECT_EQ(box_.Selected(), LB_ERR);
}

TEST_F(PlaylistBoxTest, SaveClearOpenGivesTheSamePlaylist) {
  const std::string longEntry = "C:\\Music\\" + std::string(1000, 'L') + ".mp3";
  box_.AddAll({"C:\\Music\\b.mp3", longEntry, "C:\\Music\\a.mp3", "C:\\Music\\a.mp3",
               "D:\\x y\\\xe9t\xe9.mp3"});
  const Entries before = box_.Entries();
  const std::string file = folder_.File("mp3.txt");
  ASSERT_TRUE(SaveTextPlaylist(box_, file));
  box_.Clear();
  ASSERT_TRUE(OpenTextPlaylist(box_, file));
  EXPECT_EQ(box_.Entries(), before);
}

TEST_F(PlaylistBoxTest, SavesExactlyTheseBytesAndSelectsTheLastEntry) {
  const std::string file = folder_.File("mp3.txt");
  ASSERT_TRUE(SaveTextPlaylist(box_, file));
  EXPECT_EQ(ReadBytes(file), "\r\n");
  EXPECT_EQ(box_.Selected(), LB_ERR);

  box_.AddAll({"C:\\Music\\b.mp3", "C:\\Music\\a.mp3"});
  ASSERT_TRUE(SaveTextPlaylist(box_, file));
  EXPECT_EQ(ReadBytes(file), "C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\r\n\r\n");
  EXPECT_EQ(box_.Selected(), 1);
  EXPECT_FALSE(test::FileExists(TemporaryFileFor(file)));
}

TEST_F(PlaylistBoxTest, SavingLeavesOutAnEmptyEntry) {
  box_.AddAll({"", "b"});
  const std::string file = folder_.File("mp3.txt");
  ASSERT_TRUE(SaveTextPlaylist(box_, file));
  EXPECT_EQ(ReadBytes(file), "b\r\n\r\n");
}

struct OpenCase {
  const char* name;
  std::string bytes;
  Entries entries;  // in the list's sorted order
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }


class OpenTextPlaylistFile : public PlaylistBoxTest,
                             public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTextPlaylistFile, AddsItsEntriesSorted) {
  const std::string file = folder_.File("list.txt");
  WriteBytes(file, GetParam().bytes);
  ASSERT_TRUE(OpenTextPlaylist(box_, file));
  EXPECT_EQ(box_.Entries(), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenTextPlaylistFile,
    ::testing::Values(OpenCase{"OnlyTheEmptyLine", "\r\n", {}},
                      OpenCase{"StopsAtFirstEmptyLine", "b\r\na\r\n\r\nc\r\n", {"a", "b"}},
                      OpenCase{"WithoutFinalEmptyLine", "b\r\na\r\n", {"a", "b"}},
                      OpenCase{"LastLineWithoutNewline", "b\r\na", {"a", "b"}},
                      OpenCase{"BareLineFeeds", "c\nb\na\n\n", {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaylistBoxTest, OpeningAddsToWhatIsThereAndTwiceAddsTwice) {
  const std::string file = folder_.File("list.txt");
  WriteBytes(file, "b\r\nd\r\n\r\n");
  box_.AddAll({"c"});
  ASSERT_TRUE(OpenTextPlaylist(box_, file));
  ASSERT_TRUE(OpenTextPlaylist(box_, file));
  EXPECT_EQ(box_.Entries(), (Entries{"b", "b", "c", "d", "d"}));
}

TEST_F(PlaylistBoxTest, AFileThatCannotBeOpenedAddsNothingAndSaysWhy) {
  box_.AddAll({"a"});
  Outcome outcome = OpenTextPlaylist(box_, folder_.File("missing.txt"));
  EXPECT_FALSE(outcome);
  EXPECT_FALSE(outcome.reason.empty());
  EXPECT_EQ(box_.Entries(), Entries{"a"});
}

TEST_F(PlaylistBoxTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  const std::string file = folder_.File("mp3.txt");
  WriteBytes(file, "old\r\n\r\n");
  // A folder in the way of the temporary file makes the save fail before the old file is touched.
  ASSERT_TRUE(::CreateDirectoryA(TemporaryFileFor(file).c_str(), nullptr));
  box_.AddAll({"new"});
  Outcome outcome = SaveTextPlaylist(box_, file);
  EXPECT_FALSE(outcome);
  EXPECT_FALSE(outcome.reason.empty());
  EXPECT_EQ(ReadBytes(file), "old\r\n\r\n");
  EXPECT_EQ(box_.Selected(), LB_ERR);

  Outcome intoMissingFolder = SaveTextPlaylist(box_, folder_.File("gone\\mp3.txt"));
  EXPECT_FALSE(intoMissingFolder);
  EXPECT_FALSE(test::FileExists(folder_.File("gone")));
}

TEST_F(PlaylistBoxTest, SavingReplacesAnExistingFile) {
  const std::string file = folder_.File("mp3.txt");
  WriteBytes(file, "old entry that is longer than the new content\r\n\r\n");
  box_.AddAll({"n"});
  ASSERT_TRUE(SaveTextPlaylist(box_, file));
  EXPECT_EQ(ReadBytes(file), "n\r\n\r\n");
}

}  // namespace
}  // namespace orvelle
