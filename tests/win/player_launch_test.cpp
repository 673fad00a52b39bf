// Starting the player for real: a test player put at the player's fixed path writes down the
// command line and the arguments it was started with.
#include "platform/player_launch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/system_error.h"
#include "platform/unique_handle.h"
#include "playlist/player_command.h"
#include "test_files.h"
#include "test_player_records.h"
#include "tests/native/hard_entries.h"

namespace orvelle {
namespace {

using Arguments = std::vector<std::string>;
using test::FileExists;

const std::string kPlayer(kPlayerPath);
const std::string kPlayerFolder = kPlayer.substr(0, kPlayer.find_last_of('\\'));
const std::string kHold = kPlayerFolder + "\\hold";

using Received = test::PlayerStart;

// The next starts' records, taken out of the folder; fewer if no player wrote one in time.
std::vector<Received> TakeRecords(size_t count, const std::string& folder = kPlayerFolder) {
  return test::TakePlayerStarts(count, folder);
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

// The test player at the player's fixed path for the whole suite.
class PlayerLaunch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    player_ = std::make_unique<test::InstalledTestPlayer>(TestPlayerProgram());
    ASSERT_TRUE(player_->Installed()) << "cannot install the test player: " << ::GetLastError();
  }
  static void TearDownTestSuite() {
    ::DeleteFileA(kHold.c_str());
    player_.reset();
  }
  void SetUp() override { TearDown(); }
  void TearDown() override {
    ::DeleteFileA(kHold.c_str());
    TakeRecords(0);
  }

  // Starts the player with the entry and gives back what it received.
  static Received Play(const std::string& entry) {
    const Outcome outcome = StartPlayer(entry);
    EXPECT_TRUE(outcome) << outcome.reason;
    std::vector<Received> records = TakeRecords(1);
    EXPECT_EQ(records.size(), 1u) << "the player did not write down how it was started";
    return records.empty() ? Received{} : records.front();
  }

  static std::unique_ptr<test::InstalledTestPlayer> player_;
};

std::unique_ptr<test::InstalledTestPlayer> PlayerLaunch::player_;

TEST_F(PlayerLaunch, OrdinaryPathGetsExactlyThisCommandLineShownNormally) {
  const Received received = Play("C:\\My Music\\a b.mp3");
  EXPECT_EQ(received.line,
            "\"C:\\Program Files\\Windows Media Player\\wmplayer.exe\" \"C:\\My Music\\a b.mp3\"");
  EXPECT_EQ(received.crt, (Arguments{kPlayer, "C:\\My Music\\a b.mp3"}));
  EXPECT_EQ(received.show, std::to_string(SW_SHOWNORMAL));
}

TEST_F(PlayerLaunch, EveryHardEntryArrivesAsExactlyOneArgument) {
  ASSERT_EQ(::GetACP(), 1252u) << "the entries with bytes above 127 assume code page 1252";
  for (const std::string& entry : test::HardEntries()) {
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

TEST_F(PlayerLaunch, AnEntryNoCommandLineCanHoldIsRefusedWithWhatIsWrong) {
  const struct {
    std::string entry;
    Failure failure;
  } cases[] = {
      {"C:\\" + std::string(kLongestCommandLine, 'x') + ".mp3", Failure::kEntryTooLong},
      {std::string("C:\\a\0b.mp3", 10), Failure::kEntryHoldsNul},
  };
  for (const auto& c : cases) {
    const Outcome outcome = StartPlayer(c.entry);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.failure, c.failure) << c.entry.size();
    EXPECT_EQ(outcome.reason, "") << c.entry.size();
  }
}

TEST_F(PlayerLaunch, ASecondStartWhileTheFirstRunsStartsThePlayerAgain) {
  test::WriteBytes(kHold, "");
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
  EXPECT_EQ(outcome.failure, Failure::kSystem);
  EXPECT_EQ(outcome.error, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(outcome.reason, SystemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST(StartPlayerProgram, AProgramThatIsNoProgramIsReported) {
  test::TemporaryFolder folder;
  const std::string notAProgram = folder.File("player.exe");
  test::WriteBytes(notAProgram, "not a program");
  const Outcome outcome = StartPlayerProgram(notAProgram, "C:\\a.mp3");
  EXPECT_FALSE(outcome);
  EXPECT_EQ(outcome.failure, Failure::kSystem);
  EXPECT_EQ(outcome.error, ERROR_BAD_EXE_FORMAT);
  EXPECT_EQ(outcome.reason, SystemErrorText(ERROR_BAD_EXE_FORMAT));
}

}  // namespace
}  // namespace orvelle
