// Paths longer than the 260 characters Windows once allowed, through every command of the real
// window: an entry added from the command line and by dropping its folder, the list saved,
// exported, opened and imported under such names, and the entry played. The entries show in
// the ordinary form, never as "\\?\...". The test player (tests/win/test_player.cpp) stands at
// the player's usual path.
#include <gtest/gtest.h>

#include <memory>

#include "tests/driver/drops.h"
#include "tests/driver/script_file_names.h"
#include "tests/support/text_conversion.h"
#include "tests/win/test_player_records.h"

namespace orvelle::e2e {
namespace {

const std::string kPlayer = "C:\\Program Files\\Windows Media Player\\wmplayer.exe";
// The folder the dialogs are given names in, as long as Wine's dialog takes them (see below).
constexpr size_t kDialogFolder = 254;

// The file's bytes, read by its long form as a test may.
std::string LongFileBytes(const std::string& path) {
  return test::ReadBytes(L"\\\\?\\" + test::FromUtf8(path));
}

class LongPaths : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    player_ = std::make_unique<test::InstalledTestPlayer>(WinePathOfUnixPath(TEST_PLAYER_UNIX_PATH));
    ASSERT_TRUE(player_->Installed()) << "cannot put the test player at " << kPlayer;
  }
  static void TearDownTestSuite() { player_.reset(); }

  void SetUp() override {
    // Three folders of 95 characters below the test's folder, with blanks, as a library's
    // names have them.
    std::string path = top_.Path();
    for (char letter : {'a', 'b', 'c'}) {
      path += "\\" + std::string(1, letter) + " " + std::string(93, letter);
      ASSERT_TRUE(::CreateDirectoryW((L"\\\\?\\" + test::FromUtf8(path)).c_str(), nullptr))
          << "cannot make the folder: error " << ::GetLastError();
    }
    folder_ = path;
    song_ = folder_ + "\\one song.mp3";
    test::WriteBytes(L"\\\\?\\" + test::FromUtf8(song_), "");
    ASSERT_GT(test::FromUtf8(song_).size(), 300u);
  }

  test::TemporaryFolder top_;
  std::string folder_;
  std::string song_;
  static std::unique_ptr<test::InstalledTestPlayer> player_;
};

std::unique_ptr<test::InstalledTestPlayer> LongPaths::player_;

TEST_F(LongPaths, AreAddedFromTheCommandLineAndByTheWalkAndPlayed) {
  RunningOrvelle app("\"" + song_ + "\"");
  const Entries one{song_};
  ASSERT_EQ(app.ListOnceItShows(one), one) << "the command line's path was not added";

  // The walk of a dropped folder finds the file at the bottom, and gives its ordinary path.
  DropFiles(app.List(), {top_.Path() + "\\a " + std::string(93, 'a')});
  const Entries two{song_, song_};
  ASSERT_EQ(app.ListOnceItShows(two), two) << "the walk did not find the file";
  app.Process().ExpectNoOtherDialog();

  app.Select(1);
  app.Give(kPlay);
  const std::vector<test::PlayerStart> starts = test::TakePlayerStarts(1, player_->Folder());
  ASSERT_EQ(starts.size(), 1u) << "the player did not start";
  EXPECT_EQ(starts[0].crt, (std::vector<std::wstring>{test::FromUtf8(kPlayer),
                                                      test::FromUtf8(song_)}));
  app.Process().ExpectNoOtherDialog();
}

// Wine's own file dialog overflows a buffer of 260 characters on a longer name (at 280 it ends
// the program); names of 262 and 264 it survives, and gives them whole as Windows' does. Names
// of any length are saved, exported, opened and imported in tests/win/playlist_files_test.cpp.
TEST_F(LongPaths, AreSavedExportedOpenedAndImportedByTheNamesTheDialogsGive) {
#ifdef _WIN64
  // Wine 8's file dialog copies the chosen path into a buffer of MAX_PATH characters on its
  // stack (FILEDLG95_OnOpen); in a 64-bit process the rest of a longer one overwrites what the
  // dialog goes on with, and it crashes as it closes.
  GTEST_SKIP() << "Wine 8's 64-bit file dialog cannot take a path past 260 characters";
#endif
  const std::string folder = top_.Path() + "\\" + std::string(kDialogFolder - top_.Path().size() - 1, 'd');
  ASSERT_TRUE(::CreateDirectoryW(test::FromUtf8(folder).c_str(), nullptr));
  const std::string list = folder + "\\mp3.txt";
  const std::string exported = folder + "\\list.m3u8";
  ASSERT_GT(list.size(), 260u);
  RunningOrvelle app("\"" + song_ + "\"");
  const Entries one{song_};
  ASSERT_EQ(app.ListOnceItShows(one), one);

  app.ChooseFile(kSave, list);
  WaitFor("the playlist to be saved", [&] { return !LongFileBytes(list).empty(); });
  EXPECT_EQ(LongFileBytes(list), TextPlaylistBytes(one));
  app.ChooseFile(kExport, exported);
  WaitFor("the playlist to be exported", [&] { return !LongFileBytes(exported).empty(); });
  // The dialog's first kind names the entry from the playlist's folder, a sibling of its top.
  EXPECT_EQ(LongFileBytes(exported),
            "#EXTM3U\r\n..\\" + song_.substr(top_.Path().size() + 1) + "\r\n");
  app.Process().ExpectNoOtherDialog();

  app.ChooseFile(kOpen, list);
  const Entries two{song_, song_};
  ASSERT_EQ(app.ListOnceItShows(two), two) << "the saved playlist did not open";
  app.ChooseFile(kImport, exported);
  const Entries three{song_, song_, song_};
  EXPECT_EQ(app.ListOnceItShows(three), three) << "the exported playlist was not imported";
  app.Process().ExpectNoOtherDialog();
}

// Explorer hands over a long path the same way when a playlist file is dropped.
TEST_F(LongPaths, DroppedPlaylistFilesAreReadAsTheirCommandsReadThem) {
  const std::string list = folder_ + "\\dropped.txt";
  const std::string m3u = folder_ + "\\dropped.m3u";
  test::WriteBytes(L"\\\\?\\" + test::FromUtf8(list), TextPlaylistBytes({song_}));
  test::WriteBytes(L"\\\\?\\" + test::FromUtf8(m3u), "#EXTM3U\r\n#EXTINF:1,x\r\n" + song_ + "\r\n");
  RunningOrvelle app;
  DropFiles(app.List(), {list, m3u});
  const Entries two{song_, song_};
  EXPECT_EQ(app.ListOnceItShows(two), two);
  app.Process().ExpectNoOtherDialog();
}

}  // namespace
}  // namespace orvelle::e2e
