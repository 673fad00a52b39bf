// Importing real M3U files from disk, with the system's own conversion to the ANSI code page,
// into the playlist as the window shows it.
#include "platform/m3u_import.h"

#include <gtest/gtest.h>

#include "platform/system_error.h"
#include "test_files.h"
#include "window/playlist_box.h"

namespace orvelle {
namespace {

using Entries = std::vector<std::string>;
using test::ReadBytes;
using test::WriteBytes;

// The fixtures as they are, copied into a "lists" folder so that "..\\" lands in the test's own.
class ImportM3u : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::GetACP(), 1252u) << "the expected entries assume code page 1252";
    ASSERT_TRUE(::CreateDirectoryA(lists_.c_str(), nullptr));
  }

  std::string CopyOfFixture(const std::string& name) const {
    const std::string bytes = ReadBytes(std::string(ORVELLE_FIXTURES) + "\\" + name);
    EXPECT_FALSE(bytes.empty()) << "missing fixture " << name;
    WriteBytes(lists_ + "\\" + name, bytes);
    return lists_ + "\\" + name;
  }

  Entries Import(const std::string& path) const {
    Entries entries{"left over"};
    const Outcome outcome = ImportM3uFile(path, entries);
    EXPECT_TRUE(outcome) << outcome.reason;
    return entries;
  }

  test::TemporaryFolder folder_;
  const std::string lists_ = folder_.File("lists");
};

TEST_F(ImportM3u, ConvertsUtf8PathsToTheCodePage) {
  EXPECT_EQ(Import(CopyOfFixture("beets-playlist_windows.m3u8")),
            (Entries{"x:\\This\\is\\\xE5\\path\\to_a_file.mp3",
                     "x:\\This\\is\\another\\path\\t\xF6_a_file.mp3"}));
}

TEST_F(ImportM3u, CharactersTheCodePageLacksBecomeWhatWindowsMakesOfThem) {
  EXPECT_EQ(Import(CopyOfFixture("playlistsnet-PlaylistVLC.m3u")),
            Entries{lists_ + "\\Aimer\\???? - marie\\01 - ????.flac"});
}

TEST_F(ImportM3u, TakesAnsiFilesAsTheyStand) {
  EXPECT_EQ(Import(CopyOfFixture("playlistsnet-LatinEncoding.m3u")),
            Entries{"M:\\R\xF6yksopp feat. Susanne Sundf\xF8r - Running To The Sea.mp3"});
}

TEST_F(ImportM3u, ReadsUtf16) {
  EXPECT_EQ(Import(CopyOfFixture("navidrome-bom-test-utf16.m3u")), Entries{lists_ + "\\test.mp3"});
}

TEST_F(ImportM3u, ResolvesRelativePathsAgainstTheFileEvenWhenNamedRelatively) {
  const std::string file = CopyOfFixture("amarok-test.m3u");
  char current[MAX_PATH + 1];
  ASSERT_NE(::GetCurrentDirectoryA(sizeof current, current), 0u);
  ASSERT_TRUE(::SetCurrentDirectoryA(folder_.Path().c_str()));
  const Entries entries = Import("lists\\amarok-test.m3u");
  ::SetCurrentDirectoryA(current);
  ASSERT_EQ(entries.size(), 10u);
  EXPECT_EQ(entries.front(), folder_.Path() + "\\audio\\Platz 01.mp3");
  EXPECT_EQ(entries.back(), folder_.Path() + "\\audio\\Platz 10.mp3");
  EXPECT_EQ(Import(file), entries);
}

TEST_F(ImportM3u, ReadsLongLinesAndCarriageReturnEndsWhole) {
  const std::string longPath = "C:\\Music\\" + std::string(991, 'L') + ".mp3";
  ASSERT_EQ(longPath.size(), 1004u);
  const std::string file = lists_ + "\\long.m3u";
  WriteBytes(file, "#EXTM3U\r#EXTINF:1,x\r" + longPath + "\rb.mp3");
  EXPECT_EQ(Import(file), (Entries{longPath, lists_ + "\\b.mp3"}));
}

TEST_F(ImportM3u, AFileThatCannotBeReadGivesNothingAndTheReason) {
  Entries entries{"left over"};
  const Outcome outcome = ImportM3uFile(lists_ + "\\missing.m3u", entries);
  EXPECT_FALSE(outcome);
  EXPECT_EQ(outcome.failure, Failure::kSystem);
  EXPECT_EQ(outcome.error, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(outcome.reason, SystemErrorText(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(entries, Entries{});
}

TEST_F(ImportM3u, ImportingTwiceAddsEveryPathTwiceAtItsSortedPlace) {
  HWND parent = ::CreateWindowExA(0, "STATIC", "test", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                  nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  CListBox list;
  list.m_hWnd = ::CreateWindowExA(0, "LISTBOX", "", WS_CHILD | LBS_SORT, 0, 0, 300, 200, parent,
                                  HMENU(1012), nullptr, nullptr);
  const PlaylistBox playlist(list);
  playlist.AddAll({"D:\\Muzyka\\Andrea Bocelli\\02 Middle.mp3"});

  const std::string file = CopyOfFixture("playlistsnet-PlaylistExt.m3u");
  for (int i = 0; i < 2; ++i) playlist.AddAll(Import(file));

  EXPECT_EQ(playlist.Entries(), (Entries{"D:\\Muzyka\\Andrea Bocelli\\01 Con Te Partiro.mp3",
                                         "D:\\Muzyka\\Andrea Bocelli\\01 Con Te Partiro.mp3",
                                         "D:\\Muzyka\\Andrea Bocelli\\02 Middle.mp3",
                                         "D:\\Muzyka\\Andrea Bocelli\\04 Chiara.mp3",
                                         "D:\\Muzyka\\Andrea Bocelli\\04 Chiara.mp3",
                                         "D:\\Muzyka\\Andrea Bocelli\\04 E Chiove.mp3",
                                         "D:\\Muzyka\\Andrea Bocelli\\04 E Chiove.mp3"}));
  ::DestroyWindow(parent);
}

}  // namespace
}  // namespace orvelle
