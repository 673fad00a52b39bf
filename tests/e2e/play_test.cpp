// "Play selected MP3" from the real window, with the test player (tests/win/test_player.cpp)
// put at the player's fixed path: it writes down the arguments it was started with.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/e2e/running_orvelle.h"

namespace orvelle::e2e {
namespace {

using testing::FileExists;

const std::string kPlayer = "C:\\Program Files\\Windows Media Player\\wmplayer.exe";
const std::string kPlayerFolder = kPlayer.substr(0, kPlayer.find_last_of('\\'));
const std::string kKept = kPlayer + ".orvelle-backup";  // what the prefix had there
const std::string kAside = kPlayer + ".aside";

std::vector<std::string> Records() {
  std::vector<std::string> files;
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((kPlayerFolder + "\\received-*.txt").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do files.push_back(kPlayerFolder + "\\" + found.cFileName);
  while (::FindNextFileA(search, &found));
  ::FindClose(search);
  return files;
}

// The arguments the C runtime gave the test player's main(), from its record: the fields
// "<name> <length>\n<bytes>\n" named "crt".
std::vector<std::string> ArgumentsIn(const std::string& record) {
  std::vector<std::string> arguments;
  size_t at = 0;
  while (at < record.size()) {
    const size_t blank = record.find(' ', at), newline = record.find('\n', blank);
    if (blank == std::string::npos || newline == std::string::npos) break;
    const size_t length = std::stoul(record.substr(blank + 1, newline - blank - 1));
    if (record.compare(at, blank - at, "crt") == 0)
      arguments.push_back(record.substr(newline + 1, length));
    at = newline + 1 + length + 1;
  }
  return arguments;
}

// The arguments of each start of the test player within `wait`, its records taken away.
std::vector<std::vector<std::string>> Starts(size_t expected, Duration wait = kWait) {
  std::vector<std::vector<std::string>> starts;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  do {
    for (const std::string& file : Records()) {
      starts.push_back(ArgumentsIn(testing::ReadBytes(file)));
      ::DeleteFileA(file.c_str());
    }
    if (starts.size() >= expected) break;
    ::Sleep(20);
  } while (std::chrono::steady_clock::now() < deadline);
  return starts;
}

class PlaySelected : public ::testing::Test {
 protected:
  // The test player goes where the player is looked for; what was there is kept beside it.
  static void SetUpTestSuite() {
    ::CreateDirectoryA(kPlayerFolder.c_str(), nullptr);
    if (FileExists(kPlayer) && !FileExists(kKept)) ::MoveFileA(kPlayer.c_str(), kKept.c_str());
    ASSERT_TRUE(
        ::CopyFileA(WinePathOfUnixPath(TEST_PLAYER_UNIX_PATH).c_str(), kPlayer.c_str(), FALSE))
        << "cannot put the test player at " << kPlayer << ": error " << ::GetLastError();
  }
  static void TearDownTestSuite() {
    ::DeleteFileA(kPlayer.c_str());
    if (FileExists(kKept)) ::MoveFileA(kKept.c_str(), kPlayer.c_str());
  }
  void SetUp() override {
    for (const std::string& file : Records()) ::DeleteFileA(file.c_str());
    app_.Load(kEntries);
  }
  void TearDown() override {
    if (FileExists(kAside))
      ::MoveFileExA(kAside.c_str(), kPlayer.c_str(), MOVEFILE_REPLACE_EXISTING);
  }

  // Sorted as the list sorts them.
  const Entries kEntries{"C:\\Music\\plain.mp3", "C:\\Music\\rock & roll (live).mp3",
                         "C:\\My Music\\with  two blanks.mp3"};
  RunningOrvelle app_;
};

TEST_F(PlaySelected, StartsThePlayerWithTheSelectedEntryAsItsOneArgument) {
  for (int index : {2, 0, 1}) {
    app_.Select(index);
    app_.Give(kPlay);
    const auto starts = Starts(1);
    ASSERT_EQ(starts.size(), 1u) << "the player did not start for entry " << index;
    EXPECT_EQ(starts[0], (Entries{kPlayer, kEntries[size_t(index)]}));
  }
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), (ListState{kEntries, 1}));
}

TEST_F(PlaySelected, WithNothingSelectedStartsNothingAndSaysNothing) {
  app_.Give(kPlay);
  app_.Process().ExpectNoOtherDialog();
  EXPECT_TRUE(Starts(1, Duration(2000)).empty()) << "the player started with nothing selected";
  EXPECT_EQ(app_.Shown(), (ListState{kEntries, LB_ERR}));
  // The same click with an entry selected does start it here.
  app_.Select(0);
  app_.Give(kPlay);
  EXPECT_EQ(Starts(1).size(), 1u);
}

TEST_F(PlaySelected, AMissingPlayerIsReportedAndTheListStaysAsItWas) {
  ASSERT_TRUE(::MoveFileA(kPlayer.c_str(), kAside.c_str()));
  app_.Select(1);
  const ListState before = app_.Shown();

  const MessageBoxWindow box = app_.AskedBy(kPlay);

  const MessageBoxLook look = LookOf(box);
  EXPECT_EQ(look, Warning(look.text, app_.Window())) << "not a warning of the program";
  const std::string said = "The player could not be started.\n\n";
  EXPECT_EQ(look.text.compare(0, said.size(), said), 0) << look.text;
  EXPECT_NE(look.text.find(kPlayer, said.size()), std::string::npos)
      << "the reason does not name the player: " << look.text;
  const std::string reason = PlatformReason(ERROR_FILE_NOT_FOUND);
  EXPECT_NE(look.text.find(reason, said.size()), std::string::npos)
      << "the reason does not say \"" << reason << "\": " << look.text;
  box.Press(IDOK);
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), before);
  EXPECT_TRUE(Starts(1, Duration(500)).empty());
}

}  // namespace
}  // namespace orvelle::e2e
