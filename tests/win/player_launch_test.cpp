// Starting the player for real: a test player put at the player's fixed path writes down the
// command line and the arguments it was started with.
#include "platform/player_launch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/system_error.h"
#include "playlist/player_command.h"
#include "utf16_script_names.h"
#include "test_player_records.h"
#include "tests/native/hard_entries.h"
#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"
#include "tests/win/player_registrations.h"
#include "win32/unique_handle.h"

namespace orvelle {
namespace {

using Arguments = std::vector<std::wstring>;
using test::FileExists;
using test::Utf8;

// kPlayerPath is copied element by element, with no code page conversion. The folder and the hold
// file below are derived from this constant, so it has to be initialised first; within one source
// file that follows the order of definition.
const std::wstring kPlayer(kPlayerPath.begin(), kPlayerPath.end());
const std::wstring kPlayerFolder = kPlayer.substr(0, kPlayer.find_last_of(L'\\'));
// A test player started while this file exists keeps running until it is deleted. That gives a
// test control over how long a start lasts.
const std::wstring kHold = kPlayerFolder + L"\\hold";
const std::wstring kNote = L"\U0001f3b5";  // two UTF-16 units

using Received = test::PlayerStart;

// The next starts' records, taken out of the folder; fewer if no player wrote one in time.
std::vector<Received> TakeRecords(size_t count, const std::wstring& folder = kPlayerFolder,
                                  DWORD waitMs = 60000) {
  // The default wait of a minute is for starts that are expected. Checks that nothing ran pass 0
  // or 500 ms instead, because an empty answer can only be had by letting the wait run out.
  return test::TakePlayerStarts(count, folder, waitMs);
}

// A process handle is signalled once the process has ended, so a wait of 0 ms that times out means
// it still runs. SYNCHRONIZE is the only right the wait needs. A pid that cannot be opened counts
// as not running.
bool IsRunning(DWORD pid) {
  afx::UniqueKernelHandle process(::OpenProcess(SYNCHRONIZE, FALSE, pid));
  return process && ::WaitForSingleObject(process.Get(), 0) == WAIT_TIMEOUT;
}

// Unlike IsRunning this waits, up to 20 seconds, for the end to come. A pid that can no longer be
// opened counts as ended, since nothing keeps the number alive once the process and its handles
// are gone.
bool HasEnded(DWORD pid) {
  afx::UniqueKernelHandle process(::OpenProcess(SYNCHRONIZE, FALSE, pid));
  return !process || ::WaitForSingleObject(process.Get(), 20000) == WAIT_OBJECT_0;
}

// test_player.exe is expected beside the test program itself. The buffer has room for the longest
// path Windows knows, and the resize cuts it to the length returned, which does not count the
// terminator.
std::wstring TestPlayerProgram() {
  std::wstring path(32768, L'\0');
  path.resize(::GetModuleFileNameW(nullptr, &path[0], DWORD(path.size())));
  return path.substr(0, path.find_last_of(L'\\')) + L"\\test_player.exe";
}

// The test player at the player's fixed path for the whole suite.
class PlayerLaunch : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the tests share one installed player and may
  // move it aside only for as long as they put it back.
  static void SetUpTestSuite() {
    player_ = std::make_unique<test::InstalledTestPlayer>(test::Ansi(TestPlayerProgram()));
    ASSERT_TRUE(player_->Installed()) << "cannot install the test player: " << ::GetLastError();
  }
  // The hold file goes first: a player still waiting on it would keep running, and Windows does
  // not delete the file of a running program. Only then is the installed player given up.
  static void TearDownTestSuite() {
    ::DeleteFileW(kHold.c_str());
    player_.reset();
  }
  // Cleaning before the test as well as after it covers a run that was broken off, whose hold file
  // would keep this test's players from ending.
  void SetUp() override { TearDown(); }
  void TearDown() override {
    ::DeleteFileW(kHold.c_str());
    // The records are dropped unread. One left in the folder would be taken for the next test's
    // start, as Play looks only for the first record it gets.
    TakeRecords(0);
  }

  // Starts the player with the entry and gives back what it received.
  static Received Play(const std::wstring& entry) {
    // Called without a choice of player, so the default applies. The outcome says only whether the
    // start succeeded; what the player really received comes from its record.
    const Outcome outcome = StartPlayer(entry).outcome;
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_TRUE(outcome) << Utf8(outcome.reason);
    std::vector<Received> records = TakeRecords(1);
    EXPECT_EQ(records.size(), 1u) << "the player did not write down how it was started";
    // With no record an empty Received goes back, so the caller's comparisons fail with a message
    // where front() on an empty vector would be undefined.
    return records.empty() ? Received{} : records.front();
  }

  static std::unique_ptr<test::InstalledTestPlayer> player_;
};

std::unique_ptr<test::InstalledTestPlayer> PlayerLaunch::player_;

TEST_F(PlayerLaunch, OrdinaryPathGetsExactlyThisCommandLineShownNormally) {
  const Received received = Play(L"C:\\My Music\\a b.mp3");
  // The line is written out in full and not put together from kPlayer, so a change to the fixed
  // path or to the quoting shows up here. Program and entry are each in quotes with one blank
  // between them.
  EXPECT_EQ(received.line,
            L"\"C:\\Program Files\\Windows Media Player\\wmplayer.exe\" \"C:\\My Music\\a b.mp3\"");
  // The first argument is the program's own path with its quotes gone, as for any argv[0].
  EXPECT_EQ(received.crt, (Arguments{kPlayer, L"C:\\My Music\\a b.mp3"}));
  // The record holds the show command as text, so the number is turned into a string for the
  // comparison.
  EXPECT_EQ(received.show, std::to_string(SW_SHOWNORMAL));
}

// The record's two splittings of the line, crt and shell, are both compared. Parsers differ in how
// they read quotes and backslashes, so an entry that one of them keeps whole could still fall
// apart in the other.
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
    // The second form joins what quoting finds hardest: blanks, quotes inside, and a backslash at
    // the end. Put plainly between quotes, that last backslash would turn the closing quote into
    // an ordinary character, and the argument would not end there.
    for (const std::wstring& entry :
         {L"C:\\" + script.name + L"\\" + script.name + L".mp3",
          L"D:\\\u6771\u4eac \"" + script.name + L"\" " + kNote + L"\\"}) {
      const Received received = Play(entry);
      EXPECT_EQ(received.crt, (Arguments{kPlayer, entry})) << script.script;
      EXPECT_EQ(received.shell, (Arguments{kPlayer, entry})) << script.script;
    }
  }
  // Here the raw line is compared too: an entry with no quotes and no backslash at its end stands
  // in it unchanged, the two-unit note included.
  const Received plain = Play(L"C:\\" + kNote + L" \u041a\u0438\u043d\u043e.mp3");
  EXPECT_EQ(plain.line, L"\"" + kPlayer + L"\" \"C:\\" + kNote + L" \u041a\u0438\u043d\u043e.mp3\"");
}

// The limit counts UTF-16 units: a character outside the basic plane takes two.
TEST_F(PlayerLaunch, TheLongestCommandLineWindowsTakesArrivesWhole) {
  std::wstring notes;
  // 55 units are the line's fixed part: the player's path of 50, its two quotes, a blank and the
  // entry's two quotes. 7 are the entry's "C:\" and ".mp3". Halving the rest, as each note takes
  // two units, loses nothing only if the limit is even; otherwise the length check below fails.
  for (size_t i = 0; i < (kLongestCommandLine - 55 - 7) / 2; ++i) notes += kNote;
  for (const std::wstring& entry : {L"C:\\" + std::wstring(kLongestCommandLine - 55 - 7, L'x') +
                                        L".mp3",
                                    L"C:\\" + notes + L".mp3"}) {
    const Received received = Play(entry);
    // Exactly at the limit, not merely under it: one unit fewer would also arrive whole and prove
    // nothing about the boundary.
    EXPECT_EQ(received.line.size(), kLongestCommandLine);
    EXPECT_EQ(received.crt, (Arguments{kPlayer, entry}));
  }
}

TEST_F(PlayerLaunch, AnEntryNoCommandLineCanHoldIsRefusedWithWhatIsWrong) {
  std::wstring notes;
  for (size_t i = 0; i < (kLongestCommandLine - 55 - 7) / 2; ++i) notes += kNote;
  // The first entry is too long by itself. The second is the longest one allowed plus a single
  // "x", which makes a line of limit + 1 units. The third passes its length of 10 explicitly,
  // because a string built from the literal alone would stop at the NUL and be a valid "C:\a".
  const struct {
    std::wstring entry;
    Failure failure;
  } cases[] = {
      {L"C:\\" + std::wstring(kLongestCommandLine, L'x') + L".mp3", Failure::kEntryTooLong},
      {L"C:\\" + notes + L"x.mp3", Failure::kEntryTooLong},
      {std::wstring(L"C:\\a\0b.mp3", 10), Failure::kEntryHoldsNul},
  };
  for (const auto& c : cases) {
    const Outcome outcome = StartPlayer(c.entry).outcome;
    EXPECT_FALSE(outcome);
    // Only the entry's size is printed on failure: the text would fill the log with tens of
    // thousands of characters, or break at the NUL.
    EXPECT_EQ(outcome.failure, c.failure) << c.entry.size();
    // These entries are refused with a failure code alone; the reason stays empty, unlike a start
    // that the system turns down with an error text.
    EXPECT_EQ(outcome.reason, L"") << c.entry.size();
  }
}

TEST_F(PlayerLaunch, ASecondStartWhileTheFirstRunsStartsThePlayerAgain) {
  // Must exist before the first start, or the first player could end before the second one is
  // played.
  test::WriteBytes(kHold, "");
  const Received first = Play(L"C:\\Music\\first.mp3");
  // An ASSERT, because with the first player already gone the rest would say nothing about two
  // running side by side.
  ASSERT_TRUE(IsRunning(first.pid));
  const Received second = Play(L"C:\\Music\\second.mp3");
  // Different ids prove two processes: Windows does not give out an id again while its process
  // still runs.
  EXPECT_NE(second.pid, first.pid);
  EXPECT_TRUE(IsRunning(first.pid));
  EXPECT_EQ(first.crt, (Arguments{kPlayer, L"C:\\Music\\first.mp3"}));
  EXPECT_EQ(second.crt, (Arguments{kPlayer, L"C:\\Music\\second.mp3"}));
  ::DeleteFileW(kHold.c_str());
  // Both have to be gone before the suite's clean-up, which cannot remove the file of a running
  // program.
  EXPECT_TRUE(HasEnded(first.pid));
  EXPECT_TRUE(HasEnded(second.pid));
}

// With no player and no program for the entry's type, nothing runs: neither what Windows would
// start in the player's place from an unquoted command line, nor the program the system opens
// an .exe with, nor the entry itself.
TEST_F(PlayerLaunch, WithNoPlayerAtAllItIsReportedAndNothingElseRuns) {
  // For an unquoted C:\Program Files\... CreateProcess cuts the line at the first blank and tries
  // C:\Program.exe. A test player waiting there leaves a record if that happens.
  const std::wstring planted = L"C:\\Program.exe";
  // TRUE makes the copy fail where such a file exists already, so the test neither overwrites nor
  // later deletes one that is not its own.
  ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), planted.c_str(), TRUE));
  test::TemporaryFolder folder;
  const std::wstring program = folder.File(L"tool.exe");
  ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), program.c_str(), TRUE));
  // Declared after the copies and held to the end of the test, so the player stays away during
  // both plays and during the checks after them. Its destructor puts the player back, also when an
  // ASSERT leaves early.
  const test::PlayerMovedAside aside;

  // One entry is a song that needs no file, the other a real program that would run if the entry
  // itself were ever started.
  for (const std::wstring& entry : {std::wstring(L"C:\\Music\\a.mp3"), program}) {
    const PlayerStart started = StartPlayer(entry);
    EXPECT_FALSE(started.outcome);
    EXPECT_EQ(started.outcome.failure, Failure::kNoPlayer);
    EXPECT_EQ(started.program, L"");
  }
  // A record is looked for in the folder of the program that would have written it, which tells
  // the two wrong programs apart. The half second gives a program started by mistake time to
  // write.
  EXPECT_TRUE(test::TakePlayerStarts(1, L"C:", 500).empty()) << "the planted program ran";
  EXPECT_TRUE(test::TakePlayerStarts(1, folder.WidePath(), 500).empty()) << "the entry ran";
  ::DeleteFileW(planted.c_str());
}

// Where the player is looked for, and what runs: each case puts the registry and the usual
// player's folder into a state, plays an entry, and says which program gets it with which
// arguments (none: the player is reported missing).
TEST_F(PlayerLaunch, ThePlayerIsFoundAsWindowsFindsItOrTheTypesProgramPlays) {
  // Programs in folders with blanks, as under Program Files, where an unquoted path would
  // lead Windows to "C:\Program.exe".
  const std::wstring elsewhere = L"C:\\Program Files\\Orvelle Test Players";
  // A folder left by a run that was broken off is accepted, and the copies below overwrite what is
  // in it.
  ASSERT_TRUE(::CreateDirectoryW(elsewhere.c_str(), nullptr) ||
              ::GetLastError() == ERROR_ALREADY_EXISTS);
  const std::wstring registered = elsewhere + L"\\registered player.exe";
  const std::wstring handler = elsewhere + L"\\chosen handler.exe";
  for (const std::wstring& program : {registered, handler})
    ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), program.c_str(), FALSE));
  const std::wstring planted = L"C:\\Program.exe";
  ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), planted.c_str(), FALSE));
  const std::wstring song = L"C:\\My Music\\a b.mp3";

  enum Player { kUsual, kMovedAside };
  // Each row is one state and its result. With the usual player moved aside and .mp3 given the
  // command "handler" /play "%1" /close, the handler gets /play, the song and /close. A bare
  // --file=%1 is refused, since "C:\My Music\a b.mp3" would arrive as --file=C:\My, Music\a and
  // b.mp3. A %* behind the entry adds no argument.
  const struct {
    const char* what;
    Player usual;
    HKEY appPathRoot;  // null: none registered
    std::wstring appPath;
    // Set to 0 in the rows that register no App Paths entry, where it is not used. REG_EXPAND_SZ
    // marks a value whose variables are to be expanded.
    DWORD appPathType;
    std::wstring extension, command;  // of the handler registered, if any
    std::wstring entry;
    // The full path of the program; its folder is also where the record is looked for.
    std::wstring runs;  // empty: none
    // The program's own path comes first, as in the recorded argv.
    Arguments arguments;
  } cases[] = {
      {"the user's App Paths entry before the usual place", kUsual, HKEY_CURRENT_USER,
       L"\"" + registered + L"\"", REG_SZ, L"", L"", song, registered, {registered, song}},
      {"the machine's App Paths entry, with a variable", kMovedAside, HKEY_LOCAL_MACHINE,
       L"%SystemDrive%\\Program Files\\Orvelle Test Players\\registered player.exe",
       REG_EXPAND_SZ, L".mp3", L"\"" + handler + L"\" \"%1\"", song, registered,
       {registered, song}},
      {"an App Paths entry naming nothing gives way to the usual place", kUsual,
       HKEY_CURRENT_USER, elsewhere + L"\\gone.exe", REG_SZ, L"", L"", song, kPlayer,
       {kPlayer, song}},
      {"the usual place before the type's program", kUsual, nullptr, L"", 0, L".mp3",
       L"\"" + handler + L"\" \"%1\"", song, kPlayer, {kPlayer, song}},
      {"the type's program with its own arguments", kMovedAside, nullptr, L"", 0, L".mp3",
       L"\"" + handler + L"\" /play \"%1\" /close", song, handler,
       {handler, L"/play", song, L"/close"}},
      {"an unquoted command never starts C:\\Program.exe", kMovedAside, nullptr, L"", 0,
       L".mp3", handler + L" %L", song, handler, {handler, song}},
      {"a command without the entry's place gets it last", kMovedAside, nullptr, L"", 0,
       L".mp3", L"\"" + handler + L"\" --enqueue", song, handler, {handler, L"--enqueue", song}},
      {"an entry that is a playlist goes to its type's program", kMovedAside, nullptr, L"", 0,
       L".m3u8", L"\"" + handler + L"\" \"%1\" %*", L"C:\\Lists\\all of it.m3u8", handler,
       {handler, L"C:\\Lists\\all of it.m3u8"}},
      {"a command that would split the entry is not used", kMovedAside, nullptr, L"", 0,
       L".mp3", L"\"" + handler + L"\" --file=%1", song, L"", {}},
      {"a program of the type's that is not there", kMovedAside, nullptr, L"", 0, L".mp3",
       L"\"" + elsewhere + L"\\gone.exe\" \"%1\"", song, L"", {}},
      {"an entry of another type never goes to its own program", kMovedAside, nullptr, L"", 0,
       L".orvelletest", L"\"" + handler + L"\" \"%1\"", L"C:\\Music\\x.orvelletest", L"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The three guards live for one round of the loop. Their destructors undo the registry and the
    // move before the next case sets up its own state, so no case sees another's.
    std::unique_ptr<test::PlayerMovedAside> aside;
    if (c.usual == kMovedAside) aside = std::make_unique<test::PlayerMovedAside>();
    std::unique_ptr<test::RegisteredAppPath> appPath;
    if (c.appPathRoot)
      appPath = std::make_unique<test::RegisteredAppPath>(c.appPathRoot, c.appPath, c.appPathType);
    std::unique_ptr<test::RegisteredHandler> type;
    if (!c.extension.empty())
      type = std::make_unique<test::RegisteredHandler>(c.extension, c.command);

    // Called while all three guards are alive, since both the search for the player and the start
    // depend on the state they hold.
    const PlayerStart started = StartPlayer(c.entry);

    if (c.runs.empty()) {
      EXPECT_EQ(started.outcome.failure, Failure::kNoPlayer);
      EXPECT_EQ(started.program, L"");
    } else {
      EXPECT_TRUE(started.outcome) << Utf8(started.outcome.reason);
      EXPECT_EQ(started.program, c.runs);
      const std::wstring folder = c.runs.substr(0, c.runs.find_last_of(L'\\'));
      // Taking the record also removes it, so a later case that runs the same program cannot
      // mistake it for its own.
      const std::vector<Received> records = test::TakePlayerStarts(1, folder, 20000);
      EXPECT_EQ(records.size(), 1u) << "nothing ran";
      // A missing record is reported, but the loop goes on to the other cases, so the access has
      // to be guarded.
      if (!records.empty()) {
        EXPECT_EQ(records[0].crt, c.arguments);
        EXPECT_EQ(records[0].show, std::to_string(SW_SHOWNORMAL));
      }
    }
    // No wait here, to keep the loop quick. A planted program that writes late is caught by the
    // check after the loop, which waits.
    EXPECT_TRUE(test::TakePlayerStarts(1, L"C:", 0).empty()) << "C:\\Program.exe ran";
  }
  // Each case that runs a program from this folder has taken one record, so any left over belongs
  // to a second start.
  EXPECT_TRUE(test::TakePlayerStarts(1, elsewhere, 500).empty()) << "a program ran twice";
  EXPECT_TRUE(test::TakePlayerStarts(1, L"C:", 500).empty()) << "C:\\Program.exe ran";
  // The files go first, because RemoveDirectoryW removes only an empty folder.
  for (const std::wstring& program : {registered, handler, planted})
    ::DeleteFileW(program.c_str());
  ::RemoveDirectoryW(elsewhere.c_str());
}

// On 64-bit Windows this 32-bit program's %ProgramFiles% is the x86 folder: a 64-bit player
// whose association names %ProgramFiles% lies in the other one, %ProgramW6432%, which the test
// gives this process as 64-bit Windows would.
TEST_F(PlayerLaunch, ATypesProgramUnderProgramFilesIsFoundInThe64BitFolderToo) {
  const std::wstring programFiles64 = L"C:\\Orvelle Test Program Files 64";
  const std::wstring folder = programFiles64 + L"\\Test Player";
  // The outer folder comes first: CreateDirectoryW makes one level and fails when the parent is
  // missing.
  for (const std::wstring& made : {programFiles64, folder})
    ASSERT_TRUE(::CreateDirectoryW(made.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS);
  const std::wstring handler = folder + L"\\handler.exe";
  ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), handler.c_str(), FALSE));
  // Changes the variable for this process and those it starts, not for the machine. It is taken
  // away again at the end, so later tests look only where they did before.
  ASSERT_TRUE(::SetEnvironmentVariableW(L"ProgramW6432", programFiles64.c_str()));
  const std::wstring song = L"C:\\My Music\\a b.mp3";
  {
    // The block puts the player and the association back before the folders they refer to are
    // removed.
    test::PlayerMovedAside aside;
    // The command is stored as plain REG_SZ, so %ProgramFiles% stands in it as text and has to be
    // expanded by the code under test.
    test::RegisteredHandler type(L".mp3", L"\"%ProgramFiles%\\Test Player\\handler.exe\" \"%1\"");
    const PlayerStart started = StartPlayer(song);
    EXPECT_TRUE(started.outcome) << Utf8(started.outcome.reason);
    EXPECT_EQ(started.program, handler);
    const std::vector<Received> records = test::TakePlayerStarts(1, folder, 20000);
    ASSERT_EQ(records.size(), 1u) << "nothing ran";
    EXPECT_EQ(records[0].crt, (Arguments{handler, song}));
  }
  ::SetEnvironmentVariableW(L"ProgramW6432", nullptr);
  ::DeleteFileW(handler.c_str());
  ::RemoveDirectoryW(folder.c_str());
  ::RemoveDirectoryW(programFiles64.c_str());
}

// The type's program, chosen instead of Windows Media Player or played where it is not there:
// the shell opens a file that is there as Explorer opens it; an entry the shell would not give
// that program as it stands, or a command it would run otherwise than as written, is started
// here with the type's command. Each case registers the type's verbs, plays an entry, and says
// which way it went and what the program got (none: no program plays it).
TEST_F(PlayerLaunch, TheTypesProgramIsReachedAsTheShellOpensTheFile) {
  const std::wstring elsewhere = L"C:\\Program Files\\Orvelle Test Handlers";
  ASSERT_TRUE(::CreateDirectoryW(elsewhere.c_str(), nullptr) ||
              ::GetLastError() == ERROR_ALREADY_EXISTS);
  const std::wstring handler = elsewhere + L"\\chosen handler.exe";
  ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), handler.c_str(), FALSE));
  const std::wstring planted = L"C:\\Program.exe";
  ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), planted.c_str(), FALSE));
  test::TemporaryFolder music;
  // The blank would split an unquoted argument, and the note sign is lacking in the usual ANSI
  // code pages.
  const std::wstring song = music.File(L"a song \u266a.mp3");
  const std::wstring list = music.File(L"all of it.m3u8");
  const std::wstring other = music.File(L"notes.orvelletest");
  // Empty files are enough: what matters for the route is that they exist, not what they hold.
  for (const std::wstring& file : {song, list, other}) test::WriteBytes(file, "");
  const std::wstring program = music.File(L"tool.exe");
  ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), program.c_str(), FALSE));
  // Only named, not created, so the type's program has to be started without the shell.
  const std::wstring gone = music.File(L"gone.mp3");
  const std::wstring url = L"http://example.com/live.mp3";
  // A song there whose path is longer than MAX_PATH.
  const std::wstring deep = music.File(std::wstring(200, L'd'));
  ASSERT_TRUE(::CreateDirectoryW((L"\\\\?\\" + deep).c_str(), nullptr));
  const std::wstring longSong = deep + L"\\" + std::wstring(100, L's') + L".mp3";
  test::WriteBytes(L"\\\\?\\" + longSong, "");
  const std::wstring quoted = L"\"" + handler + L"\"";
  using Verbs = std::vector<test::RegisteredHandler::Verb>;
  // The command used by most rows. Its /play shows in the arguments that the registered command
  // was followed, not just that the program ran.
  const Verbs play{{L"open", quoted + L" /play \"%1\"", L""}};

  enum Player { kUsual, kMovedAside };
  // kByTheShell and kStartedHere both end in the handler with the same arguments, so the record
  // cannot tell them apart. The route is read from what FindPlayer gives back.
  enum Route { kByTheShell, kStartedHere, kNone };
  // The row with two verbs lists "open" first but names "play" as default, so the handler must get
  // /play and not /open. The rows whose extension is empty register nothing, and the test relies
  // on the machine having no program of its own for .mp3.
  const struct {
    const char* what;
    Player usual;
    // kTypesProgram asks for the type's program even where the player is in place; kMediaPlayer
    // reaches it only when the player is moved aside.
    PlayerChoice choice;
    std::wstring extension;  // of the verbs registered, if any
    Verbs verbs;
    std::wstring defaultVerb;
    std::wstring entry;
    Route route;
    Arguments arguments;
  } cases[] = {
      {"chosen, a song that is there is opened by the shell", kUsual, PlayerChoice::kTypesProgram,
       L".mp3", play, L"", song, kByTheShell, {handler, L"/play", song}},
      {"without the player, the same", kMovedAside, PlayerChoice::kMediaPlayer, L".mp3", play, L"",
       song, kByTheShell, {handler, L"/play", song}},
      {"a playlist that is there", kUsual, PlayerChoice::kTypesProgram, L".m3u8",
       {{L"open", quoted + L" \"%1\"", L""}}, L"", list, kByTheShell, {handler, list}},
      {"the type's default verb, as the shell opens a file", kUsual, PlayerChoice::kTypesProgram,
       L".mp3",
       {{L"open", quoted + L" /open \"%1\"", L""}, {L"play", quoted + L" /play \"%1\"", L""}},
       L"play", song, kByTheShell, {handler, L"/play", song}},
      {"a song that is not there is started here", kUsual, PlayerChoice::kTypesProgram, L".mp3",
       play, L"", gone, kStartedHere, {handler, L"/play", gone}},
      {"a song there on a path longer than MAX_PATH is started here", kUsual,
       PlayerChoice::kTypesProgram, L".mp3", play, L"", longSong, kStartedHere,
       {handler, L"/play", longSong}},
      {"a URL goes to the type's program, never to its scheme's", kUsual,
       PlayerChoice::kTypesProgram, L".mp3", play, L"", url, kStartedHere,
       {handler, L"/play", url}},
      {"a command without the entry's place is started here, the entry last", kUsual,
       PlayerChoice::kTypesProgram, L".mp3", {{L"open", quoted + L" --enqueue", L""}}, L"", song,
       kStartedHere, {handler, L"--enqueue", song}},
      {"an unquoted program is started here, never C:\\Program.exe", kUsual,
       PlayerChoice::kTypesProgram, L".mp3", {{L"open", handler + L" %1", L""}}, L"", song,
       kStartedHere, {handler, song}},
      {"a command that would split the entry is not used", kUsual, PlayerChoice::kTypesProgram,
       L".mp3", {{L"open", quoted + L" --file=%1", L""}}, L"", song, kNone, {}},
      {"no program chosen for the type", kUsual, PlayerChoice::kTypesProgram, L"", {}, L"", song,
       kNone, {}},
      {"no program chosen, and no player", kMovedAside, PlayerChoice::kMediaPlayer, L"", {}, L"",
       song, kNone, {}},
      {"an entry of another type never goes to its own program", kUsual,
       PlayerChoice::kTypesProgram, L".orvelletest", {{L"open", quoted + L" \"%1\"", L""}}, L"",
       other, kNone, {}},
      {"a program in the list never runs", kMovedAside, PlayerChoice::kTypesProgram, L"", {}, L"",
       program, kNone, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<test::PlayerMovedAside> aside;
    if (c.usual == kMovedAside) aside = std::make_unique<test::PlayerMovedAside>();
    std::unique_ptr<test::RegisteredHandler> type;
    if (!c.extension.empty())
      type = std::make_unique<test::RegisteredHandler>(c.extension, c.verbs, c.defaultVerb);

    // FindPlayer tells which way would be taken and StartPlayer then takes it. Both are called
    // under the same registered state, so they have to agree.
    const std::optional<PlayerCommand> found = FindPlayer(c.entry, c.choice);
    const PlayerStart started = StartPlayer(c.entry, c.choice);

    if (c.route == kNone) {
      EXPECT_FALSE(found);
      // The failure names what was missing: with the player in its place only the type's program
      // is lacking, with the player moved aside there is no player at all.
      EXPECT_EQ(started.outcome.failure,
                c.usual == kUsual ? Failure::kNoTypesProgram : Failure::kNoPlayer);
      EXPECT_EQ(started.program, L"");
    } else {
      // An ASSERT, because found is dereferenced on the next line.
      ASSERT_TRUE(found);
      EXPECT_EQ(found->openedByTheShell, c.route == kByTheShell);
      EXPECT_TRUE(started.outcome) << Utf8(started.outcome.reason);
      EXPECT_EQ(started.program, handler);
      // The shell may start the program after the call has returned, so the record is given up to
      // 20 seconds to appear.
      const std::vector<Received> records = test::TakePlayerStarts(1, elsewhere, 20000);
      EXPECT_EQ(records.size(), 1u) << "nothing ran";
      if (!records.empty()) {
        EXPECT_EQ(records[0].crt, c.arguments);
        EXPECT_EQ(records[0].show, std::to_string(SW_SHOWNORMAL));
      }
    }
    // A row may have the usual player in place and still must not use it. Like the two checks
    // below it does not wait, since the handler's record has normally arrived by now.
    EXPECT_TRUE(TakeRecords(1, kPlayerFolder, 0).empty()) << "Windows Media Player played";
    EXPECT_TRUE(test::TakePlayerStarts(1, L"C:", 0).empty()) << "C:\\Program.exe ran";
    EXPECT_TRUE(test::TakePlayerStarts(1, music.WidePath(), 0).empty()) << "the entry ran";
  }
  // The waiting checks after the loop catch a second start by the handler, or a late one by the
  // usual player, that the quick checks in the loop were too early to see.
  EXPECT_TRUE(test::TakePlayerStarts(1, elsewhere, 500).empty()) << "a program ran twice";
  EXPECT_TRUE(TakeRecords(1, kPlayerFolder, 500).empty()) << "Windows Media Player played";
  for (const std::wstring& made : {handler, planted}) ::DeleteFileW(made.c_str());
  ::RemoveDirectoryW(elsewhere.c_str());
}

// A packaged app's verb has no command, only the class that runs it (DelegateExecute): the
// shell alone starts it. Whatever the shell makes of it, the entry itself never runs as a
// program, not even a program under an audio file's name. (Wine's association functions tell
// no DelegateExecute, so there nothing plays; Windows' shell starts the app.)
TEST_F(PlayerLaunch, APackagedAppsVerbIsLeftToTheShellAndTheEntryNeverRuns) {
  test::TemporaryFolder music;
  // CreateProcess goes by a file's content and not by its extension, so this .mp3 would run and
  // leave a record in the music folder if the entry were ever passed as the program.
  const std::wstring disguised = music.File(L"disguised.mp3");
  ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), disguised.c_str(), FALSE));
  // The command is empty and only DelegateExecute is set, so the registry offers no program path
  // that could be started directly.
  const test::RegisteredHandler type(
      L".mp3", {{L"open", L"", L"{4E3C1A2B-7D5F-4C6B-9A8E-0F1D2C3B4A59}"}});
  for (PlayerChoice choice : {PlayerChoice::kTypesProgram, PlayerChoice::kMediaPlayer}) {
    std::unique_ptr<test::PlayerMovedAside> aside;
    if (choice == PlayerChoice::kMediaPlayer) aside = std::make_unique<test::PlayerMovedAside>();
    const std::optional<PlayerCommand> found = FindPlayer(disguised, choice);
    // Both answers are accepted, since it depends on the system whether the verb is seen. If
    // something is found, it must be left to the shell and name no program.
    if (found) {
      EXPECT_TRUE(found->openedByTheShell);
      EXPECT_EQ(found->program, L"");
    }
    // The outcome is not checked, as it depends on what the shell does with the class. Only what
    // must not run is tested below.
    StartPlayer(disguised, choice);
    // Two seconds, longer than elsewhere, because the shell may act after the call has returned.
    EXPECT_TRUE(test::TakePlayerStarts(1, music.WidePath(), 2000).empty()) << "the entry ran";
    EXPECT_TRUE(TakeRecords(1, kPlayerFolder, 0).empty()) << "Windows Media Player played";
  }
}

// Needs no fixture: StartPlayerProgram is handed its program directly and does not look for the
// installed player.
TEST(StartPlayerProgram, AProgramThatIsNoProgramIsReported) {
  test::TemporaryFolder folder;
  const std::wstring notAProgram = folder.File(L"player.exe");
  // The file exists, so the start gets as far as reading it and fails on its content, with
  // ERROR_BAD_EXE_FORMAT and not with a file that is not found.
  test::WriteBytes(notAProgram, "not a program");
  const Outcome outcome = StartPlayerProgram(notAProgram, L"C:\\a.mp3");
  EXPECT_FALSE(outcome);
  EXPECT_EQ(outcome.failure, Failure::kSystem);
  // The code and its text must both survive: an error read too late, after another system call,
  // could have been replaced.
  EXPECT_EQ(outcome.error, ERROR_BAD_EXE_FORMAT);
  EXPECT_EQ(outcome.reason, SystemErrorText(ERROR_BAD_EXE_FORMAT));
}

// The program is named by its wide path: a folder named in any script holds it as well.
TEST(StartPlayerProgram, AProgramInAFolderNamedInAnyScriptStarts) {
  test::TemporaryFolder folder;
  for (const test::ScriptName& script : test::ScriptNames()) {
    const std::wstring programFolder = folder.File(script.name);
    ASSERT_TRUE(::CreateDirectoryW(programFolder.c_str(), nullptr)) << script.script;
    // Folder, program and entry all carry the script's name, so a conversion to the ANSI code page
    // at any of the three would lose characters.
    const std::wstring program = programFolder + L"\\" + script.name + L".exe";
    ASSERT_TRUE(::CopyFileW(TestPlayerProgram().c_str(), program.c_str(), TRUE)) << script.script;
    const std::wstring entry = L"C:\\" + script.name + L".mp3";
    const Outcome outcome = StartPlayerProgram(program, entry);
    ASSERT_TRUE(outcome) << script.script << ": " << Utf8(outcome.reason);
    const std::vector<Received> records = TakeRecords(1, programFolder);
    ASSERT_EQ(records.size(), 1u) << script.script;
    EXPECT_EQ(records.front().crt, (Arguments{program, entry})) << script.script;
    // Waits for the end because a program that still runs keeps its file, and so its folder, from
    // being deleted.
    EXPECT_TRUE(HasEnded(records.front().pid)) << script.script;
  }
}

}  // namespace
}  // namespace orvelle
