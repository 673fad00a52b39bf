// Starting the player for real: a test player put at the player's fixed path writes down the
// command line and the arguments it was started with.
#include "playlist/player_launch.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/unique_handle.h"
#include "playlist/player_command.h"
#include "test_files.h"
#include "tests/native/hard_entries.h"

namespace orvelle {
namespace {

using Arguments = std::vector<std::string>;
using testing::FileExists;

const std::string kPlayer(kPlayerPath);
const std::string kPlayerFolder = kPlayer.substr(0, kPlayer.find_last_of('\\'));
const std::string kBackup = kPlayer + ".orvelle-backup";
const std::string kHold = kPlayerFolder + "\\hold";

// How one start of the test player went (see test_player.cpp).
struct Received {
  DWORD pid = 0;
  std::string line;
  std::string show;
  Arguments crt;    // as the C runtime split the line for main()
  Arguments shell;  // as CommandLineToArgvW split it
};

Received ParseRecord(const std::string& bytes) {
  Received received;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t blank = bytes.find(' ', at);
    const size_t newline = bytes.find('\n', blank);
    if (blank == std::string::npos || newline == std::string::npos) break;
    const std::string name = bytes.substr(at, blank - at);
    const size_t length = std::stoul(bytes.substr(blank + 1, newline - blank - 1));
    const std::string value = bytes.substr(newline + 1, length);
    at = newline + 1 + length + 1;
    if (name == "pid") received.pid = std::stoul(value);
    if (name == "line") received.line = value;
    if (name == "show") received.show = value;
    if (name == "crt") received.crt.push_back(value);
    if (name == "shell") received.shell.push_back(value);
  }
  return received;
}

std::vector<std::string> RecordFiles(const std::string& folder) {
  std::vector<std::string> files;
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((folder + "\\received-*.txt").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do files.push_back(folder + "\\" + found.cFileName);
  while (::FindNextFileA(search, &found));
  ::FindClose(search);
  return files;
}

// The next start's record, taken out of the folder; none if no player wrote one in time.
std::vector<Received> TakeRecords(size_t count, const std::string& folder = kPlayerFolder) {
  std::vector<Received> records;
  for (int waited = 0; records.size() < count && waited < 20000; waited += 20) {
    for (const std::string& file : RecordFiles(folder)) {
      records.push_back(ParseRecord(testing::ReadBytes(file)));
      ::DeleteFileA(file.c_str());
    }
    if (records.size() < count) ::Sleep(20);
  }
  return records;
}

bool IsRunning(DWORD pid) {
  afx::UniqueKernelHandle process(::OpenProcess(SYNCHRONIZE, FALSE, pid));
  return process && ::WaitForSingleObject(process.Get(), 0) == WAIT_TIMEOUT;
}

bool HasEnded(DWORD pid) {
  afx::UniqueKernelHandle process(::OpenProcess(SYNCHRONIZE, FALSE, pid));
  return !process || ::WaitForSingleObject(process.Get(), 20000) == WAIT_OBJECT_0;
}

std::string TestPlayerProgram() {
  std::string path(MAX_PATH, '\0');
  path.resize(::GetModuleFileNameA(nullptr, &path[0], DWORD(path.size())));
  return path.substr(0, path.find_last_of('\\')) + "\\test_player.exe";
}

// Puts the test player at the player's fixed path in this Wine prefix, keeping what was there
// (Wine has its own wmplayer.exe there) beside it and putting it back afterwards.
class PlayerLaunch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::CreateDirectoryA(kPlayerFolder.c_str(), nullptr);
    // A backup left from a run that ended early is the original; the player there is ours.
    if (FileExists(kPlayer) && !FileExists(kBackup)) ::MoveFileA(kPlayer.c_str(), kBackup.c_str());
    ASSERT_TRUE(::CopyFileA(TestPlayerProgram().c_str(), kPlayer.c_str(), FALSE))
        << "cannot install the test player: " << ::GetLastError();
  }
  static void TearDownTestSuite() {
    ::DeleteFileA(kHold.c_str());
    ::DeleteFileA(kPlayer.c_str());
    if (FileExists(kBackup)) ::MoveFileA(kBackup.c_str(), kPlayer.c_str());
  }
  void SetUp() override { TearDown(); }
  void TearDown() override {
    ::DeleteFileA(kHold.c_str());
    for (const std::string& file : RecordFiles(kPlayerFolder)) ::DeleteFileA(file.c_str());
  }

  // Starts the player with the entry and gives back what it received.
  static Received Play(const std::string& entry) {
    const Outcome outcome = StartPlayer(entry);
    EXPECT_TRUE(outcome) << outcome.reason;
    std::vector<Received> records = TakeRecords(1);
    EXPECT_EQ(records.size(), 1u) << "the player did not write down how it was started";
    return records.empty() ? Received{} : records.front();
  }
};

TEST_F(PlayerLaunch, OrdinaryPathGetsExactlyThisCommandLineShownNormally) {
  const Received received = Play("C:\\My Music\\a b.mp3");
  EXPECT_EQ(received.line,
            "\"C:\\Program Files\\Windows Media Player\\wmplayer.exe\" \"C:\\My Music\\a b.mp3\"");
  EXPECT_EQ(received.crt, (Arguments{kPlayer, "C:\\My Music\\a b.mp3"}));
  EXPECT_EQ(received.show, std::to_string(SW_SHOWNORMAL));
}

TEST_F(PlayerLaunch, EveryHardEntryArrivesAsExactlyOneArgument) {
  ASSERT_EQ(::GetACP(), 1252u) << "the entries with bytes above 127 assume code page 1252";
  for (const std::string& entry : testing::HardEntries()) {
    const Received received = Play(entry);
    EXPECT_EQ(received.crt, (Arguments{kPlayer, entry})) << received.line;
    EXPECT_EQ(received.shell, (Arguments{kPlayer, entry})) << received.line;
  }
}

TEST_F(PlayerLaunch, TheLongestCommandLineWindowsTakesArrivesWhole) {
  const std::string entry = "C:\\" + std::string(kLongestCommandLine - 55 - 7, 'x') + ".mp3";
  const Received received = Play(entry);
  EXPECT_EQ(received.line.size(), kLongestCommandLine);
  EXPECT_EQ(received.crt, (Arguments{kPlayer, entry}));
}

TEST_F(PlayerLaunch, ALongerEntryIsRefusedWithAReason) {
  const Outcome outcome = StartPlayer("C:\\" + std::string(kLongestCommandLine, 'x') + ".mp3");
  EXPECT_FALSE(outcome);
  EXPECT_NE(outcome.reason.find("too long"), std::string::npos) << outcome.reason;
}

TEST_F(PlayerLaunch, ASecondStartWhileTheFirstRunsStartsThePlayerAgain) {
  testing::WriteBytes(kHold, "");
  const Received first = Play("C:\\Music\\first.mp3");
  ASSERT_TRUE(IsRunning(first.pid));
  const Received second = Play("C:\\Music\\second.mp3");
  EXPECT_NE(second.pid, first.pid);
  EXPECT_TRUE(IsRunning(first.pid));
  EXPECT_EQ(first.crt, (Arguments{kPlayer, "C:\\Music\\first.mp3"}));
  EXPECT_EQ(second.crt, (Arguments{kPlayer, "C:\\Music\\second.mp3"}));
  ::DeleteFileA(kHold.c_str());
  EXPECT_TRUE(HasEnded(first.pid));
  EXPECT_TRUE(HasEnded(second.pid));
}

TEST_F(PlayerLaunch, AMissingPlayerIsReportedAndNothingElseRuns) {
  // What Windows would start in its place from an unquoted command line.
  const std::string planted = "C:\\Program.exe";
  ASSERT_TRUE(::CopyFileA(TestPlayerProgram().c_str(), planted.c_str(), TRUE));
  const std::string aside = kPlayer + ".aside";
  ASSERT_TRUE(::MoveFileA(kPlayer.c_str(), aside.c_str()));

  const Outcome outcome = StartPlayer("C:\\Music\\a.mp3");

  ::MoveFileA(aside.c_str(), kPlayer.c_str());
  if (outcome) TakeRecords(1, "C:");  // whatever ran, clear its trace
  ::DeleteFileA(planted.c_str());
  EXPECT_FALSE(outcome);
  EXPECT_NE(outcome.reason.find(kPlayer), std::string::npos) << outcome.reason;
  EXPECT_NE(outcome.reason.find(SystemErrorText(ERROR_FILE_NOT_FOUND)), std::string::npos)
      << outcome.reason;
}

TEST(StartPlayerProgram, AProgramThatIsNoProgramIsReported) {
  testing::TemporaryFolder folder;
  const std::string notAProgram = folder.File("player.exe");
  testing::WriteBytes(notAProgram, "not a program");
  const Outcome outcome = StartPlayerProgram(notAProgram, "C:\\a.mp3");
  EXPECT_FALSE(outcome);
  EXPECT_NE(outcome.reason.find(notAProgram), std::string::npos) << outcome.reason;
}

}  // namespace
}  // namespace orvelle
