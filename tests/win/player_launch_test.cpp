// Starting the player for real: a test player put at the player's fixed path writes down the
// command line and the arguments it was started with.
#include "platform/player_launch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/system_error.h"
#include "platform/unique_handle.h"
#include "playlist/player_command.h"
#include "script_names.h"
#include "test_player_records.h"
#include "tests/native/hard_entries.h"
#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"

namespace orvelle {
namespace {

using Arguments = std::vector<std::wstring>;
using test::FileExists;
using test::Utf8;

const std::wstring kPlayer(kPlayerPath.begin(), kPlayerPath.end());
const std::wstring kPlayerFolder = kPlayer.substr(0, kPlayer.find_last_of(L'\\'));
const std::wstring kHold = kPlayerFolder + L"\\hold";
const std::wstring kNote = L"\U0001f3b5";  // two UTF-16 units

using Received = test::PlayerStart;

// The next starts' records, taken out of the folder; fewer if no player wrote one in time.
std::vector<Received> TakeRecords(size_t count, const std::wstring& folder = kPlayerFolder) {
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

std::wstring TestPlayerProgram() {
  std::wstring path(32768, L'\0');
  path.resize(::GetModuleFileNameW(nullptr, &path[0], DWORD(path.size())));
  return path.substr(0, path.find_last_of(L'\\')) + L"\\test_player.exe";
}

// The test player at the player's fixed path for the whole suite.
class PlayerLaunch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    player_ = std::make_unique<test::InstalledTestPlayer>(test::Ansi(TestPlayerProgram()));
    ASSERT_TRUE(player_->Installed()) << "cannot install the test player: " << ::GetLastError();
  }
  static void TearDownTestSuite() {
    ::DeleteFileW(kHold.c_str());
    player_.reset();
  }
  void SetUp() override { TearDown(); }
  void TearDown() override {
    ::DeleteFileW(kHold.c_str());
    TakeRecords(0);
  }

  // Starts the player with the entry and gives back what it received.
  static Received Play(const std::wstring& entry) {
    const Outcome outcome = StartPlayer(entry);
    EXPECT_TRUE(outcome) << Utf8(outcome.reason);
    std::vector<Received> records = TakeRecords(1);
    EXPECT_EQ(records.size(), 1u) << "the player did not write down how it was started";
    return records.empty() ? Received{} : records.front();
  }

  static std::unique_ptr<test::InstalledTestPlayer> player_;
};

std::unique_ptr<test::InstalledTestPlayer> PlayerLaunch::player_;

TEST_F(PlayerLaunch, OrdinaryPathGetsExactlyThisCommandLineShownNormally) {
  const Received received = Play(L"C:\\My Music\\a b.mp3");
  EXPECT_EQ(received.line,
            L"\"C:\\Program Files\\Windows Media Player\\wmplayer.exe\" \"C:\\My Music\\a b.mp3\"");
  EXPECT_EQ(received.crt, (Arguments{kPlayer, L"C:\\My Music\\a b.mp3"}));
  EXPECT_EQ(received.show, std::to_string(SW_SHOWNORMAL));
}

TEST_F(PlayerLaunch, EveryHardEntryArrivesAsExactlyOneArgument) {
  for (const std::wstring& entry : test::HardEntries()) {
    const Received received = Play(entry);
    EXPECT_EQ(received.crt, (Arguments{kPlayer, entry})) << Utf8(received.line);
    EXPECT_EQ(received.shell, (Arguments{kPlayer, entry})) << Utf8(received.line);
  }
}

// Names the ANSI code page lacks, one outside the basic plane among them, go whole.
TEST_F(PlayerLaunch, AnEntryInAnyScriptArrivesWholeAsExactlyOneArgument) {
  for (const test::ScriptName& script : test::ScriptNames()) {
    for (const std::wstring& entry :
         {L"C:\\" + script.name + L"\\" + script.name + L".mp3",
          L"D:\\\u6771\u4eac \"" + script.name + L"\" " + kNote + L"\\"}) {
      const Received received = Play(entry);
      EXPECT_EQ(received.crt, (Arguments{kPlayer, entry})) << script.script;
      EXPECT_EQ(received.shell, (Arguments{kPlayer, entry})) << script.script;
    }
  }
  const Received plain = Play(L"C:\\" + kNote + L" \u041a\u0438\u043d\u043e.mp3");
  EXPECT_EQ(plain.line, L"\"" + kPlayer + L"\" \"C:\\" + kNote + L" \u041a\u0438\u043d\u043e.mp3\"");
}

// The limit counts UTF-16 units: a character outside the basic plane takes two.
TEST_F(PlayerLaunch, TheLongestCommandLineWindowsTakesArrivesWhole) {
  std::wstring notes;
  for (size_t i = 0; i < (kLongestCommandLine - 55 - 7) / 2; ++i) notes += kNote;
  for (const std::wstring& entry : {L"C:\\" + std::wstring(kLongestCommandLine - 55 - 7, L'x') +
                                        L".mp3",
                                    L"C:\\" + notes + L".mp3"}) {
    const Received received = Play(entry);
    EXPECT_EQ(received.line.size(), kLongestCommandLine);
    EXPECT_EQ(received.crt, (Arguments{kPlayer, entry}));
  }
}

TEST_F(PlayerLaunch, AnEntryNoCommandLineCanHoldIsRefusedWithWhatIsWrong) {
  std::wstring notes;
  for (size_t i = 0; i < (kLongestCommandLine - 55 - 7) / 2; ++i) notes += kNote;
  const struct {
    std::wstring entry;
    Failure failure;
  } cases[] = {
      {L"C:\\" + std::wstring(kLongestCommandLine, L'x') + L".mp3", Failure::kEntryTooLong},
      {L"C:\\" + notes + L"x.mp3", Failure::kEntryTooLong},
      {std::wstring(L"C:\\a\0b.mp3", 10), Failure::kEntryHoldsNul},
  };
  for (const auto& c : cases) {
    const Outcome outcome = StartPlayer(c.entry);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.failure, c.failure) << c.entry.size();
    EXPECT_EQ(outcome.reason, L"") << c.entry.size();
  }
}

TEST_F(PlayerLaunch, ASecondStartWhileTheFirstRunsStartsThePlayerAgain) {
  test::WriteBytes(kHold, "");
  const Received first = Play(L"C:\\Music\\first.mp3");
  ASSERT_TRUE(IsRunning(first.pid));
  const Received second = Play(L"C:\\Music\\second.mp3");
  EXPECT_NE(second.pid, first.pid);
  EXPECT_TRUE(IsRunning(first.pid));
  EXPECT_EQ(first.crt, (Arguments{kPlayer, L"C:\\Music\\first.mp3"}));
  EXPECT_EQ(second.crt, (Arguments{kPlayer, L"C:\\Music\\second.mp3"}));
  ::DeleteFileW(kHold.c_str());
  EXPECT_TRUE(HasEnded(first.pid));
  EXPECT_TRUE(HasEnded(second.pid));
}

TEST_F(PlayerLaunch, AMissingPlayerIsReportedAndNothingElseRuns) {
  // What Windows would start in its place from an unquoted command line.
  const std::wstring planted = L"C:\\Program.exe";
  ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), planted.c_str(), TRUE));
  const std::wstring aside = kPlayer + L".aside";
  ASSERT_TRUE(::MoveFileW(kPlayer.c_str(), aside.c_str()));

  const Outcome outcome = StartPlayer(L"C:\\Music\\a.mp3");

  ::MoveFileW(aside.c_str(), kPlayer.c_str());
  if (outcome) TakeRecords(1, L"C:");  // whatever ran, clear its trace
  ::DeleteFileW(planted.c_str());
  EXPECT_FALSE(outcome);
  EXPECT_EQ(outcome.failure, Failure::kSystem);
  EXPECT_EQ(outcome.error, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(outcome.reason, SystemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST(StartPlayerProgram, AProgramThatIsNoProgramIsReported) {
  test::TemporaryFolder folder;
  const std::wstring notAProgram = folder.File(L"player.exe");
  test::WriteBytes(notAProgram, "not a program");
  const Outcome outcome = StartPlayerProgram(notAProgram, L"C:\\a.mp3");
  EXPECT_FALSE(outcome);
  EXPECT_EQ(outcome.failure, Failure::kSystem);
  EXPECT_EQ(outcome.error, ERROR_BAD_EXE_FORMAT);
  EXPECT_EQ(outcome.reason, SystemErrorText(ERROR_BAD_EXE_FORMAT));
}

// The program is named by its wide path: a folder named in any script holds it as well.
TEST(StartPlayerProgram, AProgramInAFolderNamedInAnyScriptStarts) {
  test::TemporaryFolder folder;
  for (const test::ScriptName& script : test::ScriptNames()) {
    const std::wstring programFolder = folder.File(script.name);
    ASSERT_TRUE(::CreateDirectoryW(programFolder.c_str(), nullptr)) << script.script;
    const std::wstring program = programFolder + L"\\" + script.name + L".exe";
    ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), program.c_str(), TRUE)) << script.script;
    const std::wstring entry = L"C:\\" + script.name + L".mp3";
    const Outcome outcome = StartPlayerProgram(program, entry);
    ASSERT_TRUE(outcome) << script.script << ": " << Utf8(outcome.reason);
    const std::vector<Received> records = TakeRecords(1, programFolder);
    ASSERT_EQ(records.size(), 1u) << script.script;
    EXPECT_EQ(records.front().crt, (Arguments{program, entry})) << script.script;
    EXPECT_TRUE(HasEnded(records.front().pid)) << script.script;
  }
}

}  // namespace
}  // namespace orvelle
