// Orvelle's playlist from script hosts: a JScript and a VBScript client (scripts/playlist.js and
// .vbs) run by Wine's cscript, each in a process of its own, as the README shows. Each makes its
// object, works the list through every member and says what each call gave; half-way it waits
// while the user adds an entry in the window, which it then sees. This test judges what they
// said, what the window showed meanwhile, the file they saved and the player they started.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "automation_fixture.h"
#include "res/resource.h"
#include "tests/driver/list_boxes.h"
#include "tests/driver/registry_values.h"
#include "tests/driver/user_steps.h"
#include "tests/driver/wine_paths.h"
#include "tests/support/playlist_bytes.h"
#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"
#include "tests/support/unix_commands.h"
#include "tests/win/test_player_records.h"
#include "window_user.h"

namespace orvelle::automation_test {
namespace {

using Entries = std::vector<std::string>;

constexpr char kScriptHost[] = "C:\\windows\\system32\\cscript.exe";
// Widened, this must equal the first command-line argument of the recorded player start.
const std::string kPlayer = "C:\\Program Files\\Windows Media Player\\wmplayer.exe";
// Milliseconds, so one minute, given to each wait on a script separately and not shared between
// them.
constexpr Milliseconds kScriptPatience{60000};

struct Script {
  const char* language;
  const char* file;
  const char* host = kScriptHost;
};

#ifdef _WIN64
// The 32-bit script host of 64-bit Windows: a 32-bit client of the 64-bit copy, which it
// reaches through COM between processes of the two kinds.
constexpr char kScriptHost32[] = "C:\\windows\\syswow64\\cscript.exe";

// Whether this machine runs no 32-bit x86 code: scripts/test.sh says so (ORVELLE_NO_X86=1),
// having tried, and Wine hands its environment to the programs it runs.
bool RunsNo32BitCode() {
  char value[8] = {};
  return ::GetEnvironmentVariableA("ORVELLE_NO_X86", value, sizeof value) == 1 && value[0] == '1';
}
#endif

// What the script said: each line "name<TAB>value", with \\, \r and \n for what they stand for.
std::map<std::string, std::string> ReportOf(const std::string& bytes) {
  // Keyed by name, so the order of the lines is lost and a name said twice keeps its last value.
  std::map<std::string, std::string> said;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    // A last line without a newline still counts: it runs to the end of the bytes.
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    at = end + 1;
    // Only the line end's own carriage return goes here; one inside a value is still written as \r
    // at this point and survives.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t tab = line.find('\t');
    // Lines without a tab are skipped, so other output, such as a host's error text, does not get
    // into the map. The tests print the raw report on a mismatch to show it.
    if (tab == std::string::npos) continue;
    std::string value;
    for (size_t i = tab + 1; i < line.size(); ++i) {
      // A lone backslash at the very end of a line has nothing to escape and is kept as it is.
      if (line[i] != '\\' || i + 1 == line.size()) {
        value += line[i];
        continue;
      }
      // Stepping past the escaped character keeps it from being read twice: C:\\new gives C:\new,
      // because the second backslash is used up before the n is seen.
      const char escaped = line[++i];
      value += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
    }
    said[line.substr(0, tab)] = value;
  }
  return said;
}

// Gives "a|b" for a and b, and an empty string for no entries. Windows allows no "|" in a file
// name, so joined paths cannot run into each other.
std::string Joined(const Entries& entries) {
  std::string text;
  for (const std::string& entry : entries) text += (text.empty() ? "" : "|") + entry;
  return text;
}

class ScriptHost : public AutomationTest, public ::testing::WithParamInterface<Script> {
 protected:
  static void SetUpTestSuite() {
    player_ = std::make_unique<test::InstalledTestPlayer>(e2e::WinePathOfUnixPath(TEST_PLAYER_UNIX_PATH));
  }
  static void TearDownTestSuite() { player_.reset(); }
  // Runs the parameter's script to its end against a copy OLE starts for it, which ends
  // cleanly after it; what the script wrote into `report`.
  std::string RunToItsEnd(const std::string& report) const {
    const std::string script =
        e2e::WinePathOfUnixPath(std::string(ORVELLE_SCRIPTS_UNIX_DIR) + "/" + GetParam().file);
    std::optional<Process> host;
    Process copy = CopyStartedBy([&] { host.emplace(Process::Start(kScriptHost, "//nologo \"" + script + "\"", report)); });
    if (!host->EndsWithin(kScriptPatience)) {
      ADD_FAILURE() << "the script did not end";
      return test::ReadBytes(report);
    }
    EXPECT_EQ(host->ExitCode(), 0u) << test::ReadBytes(report);
    ExpectEndsCleanly(copy);
    return test::ReadBytes(report);
  }
  static std::unique_ptr<test::InstalledTestPlayer> player_;
};
std::unique_ptr<test::InstalledTestPlayer> ScriptHost::player_;

TEST_P(ScriptHost, WorksThePlaylistTheUserSees) {
#ifdef _WIN64
  if (GetParam().host == kScriptHost32 && RunsNo32BitCode()) GTEST_SKIP() << "this machine runs no 32-bit code";
#endif
  ASSERT_TRUE(player_->Installed()) << "cannot put the test player at " << kPlayer;
  test::TakePlayerStarts(0, player_->Folder(), 0);
  const test::TemporaryFolder folder;
  test::WriteBytes(folder.File("list.m3u"), "#EXTM3U\r\n#EXTINF:1,Dee\r\nC:\\Music\\d.mp3\r\n");
  const std::string script =
      e2e::WinePathOfUnixPath(std::string(ORVELLE_SCRIPTS_UNIX_DIR) + "/" + GetParam().file);
  const std::string report = folder.File("report.txt");

  std::optional<Process> host;
  Process copy = CopyStartedBy([&] {
    host.emplace(Process::Start(GetParam().host, "//nologo \"" + script + "\" \"" + folder.Path() + "\"", report));
  });
  const HWND window = ShownMainWindow(copy);
  const HWND list = ::GetDlgItem(window, IDC_PLAYLIST);
  ASSERT_TRUE(WaitUntil([&] { return test::FileExists(folder.File("waiting")) || !host->IsRunning(); },
                        kScriptPatience));
  ASSERT_TRUE(host->IsRunning()) << "the script ended early:\n" << test::ReadBytes(report);

  // What the script added, the user sees; what the user adds, the script sees.
  const Entries added{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3"};
  EXPECT_EQ(e2e::ListEntries(list), added);
  ChooseInFileDialog(BrowseForMp3(copy, window), "C:\\Music\\user.mp3");
  EXPECT_TRUE(WaitUntil([&] { return e2e::ListCount(list) == 4; }));
  test::WriteBytes(folder.File("go"), "");
  ASSERT_TRUE(host->EndsWithin(kScriptPatience)) << "the script did not end";
  EXPECT_EQ(host->ExitCode(), 0u);
  // Its object went with it, and with that the copy.
  ExpectEndsCleanly(copy);

  const std::string missing = folder.File("missing.txt");
  const std::map<std::string, std::string> expected = {
      {"count", "0"},
      {"added", "1,1,3"},
      {"items", Joined(added)},
      {"walked", Joined(added)},
      {"after the user", Joined({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3", "C:\\Music\\user.mp3"})},
      {"removed", Joined({"C:\\Music\\a.mp3", "C:\\Music\\c.mp3", "C:\\Music\\user.mp3"})},
      {"selected", "2"},
      {"cleared", "0"},
      {"opened", Joined({"C:\\Music\\a.mp3", "C:\\Music\\c.mp3", "C:\\Music\\user.mp3"})},
      {"imported", Joined({"C:\\Music\\a.mp3", "C:\\Music\\c.mp3", "C:\\Music\\d.mp3", "C:\\Music\\user.mp3"})},
      {"played", "C:\\Music\\a.mp3"},
      {"bad index", "8002000B There is no entry 99: the list holds 4 entries."},
      {"missing file", "80070002 " + e2e::CouldNotOpenMessage(missing, test::ShownReason(ERROR_FILE_NOT_FOUND))},
      {"visible", "1"},
      {"hidden", "0"},
      {"shown", "1"},
  };
  EXPECT_EQ(ReportOf(test::ReadBytes(report)), expected) << "the script said:\n" << test::ReadBytes(report);
  EXPECT_EQ(test::ReadBytes(folder.File("mp3.txt")),
            test::TextPlaylistBytes({"C:\\Music\\a.mp3", "C:\\Music\\c.mp3", "C:\\Music\\user.mp3"}));
  const auto starts = test::TakePlayerStarts(1, player_->Folder());
  ASSERT_EQ(starts.size(), 1u) << "the player did not start";
  EXPECT_EQ(starts[0].crt, (std::vector<std::wstring>{test::Wide(kPlayer), L"C:\\Music\\a.mp3"}));
}

INSTANTIATE_TEST_SUITE_P(JScriptAndVBScript, ScriptHost,
                         ::testing::Values(Script{"JScript", "playlist.js"}, Script{"VBScript", "playlist.vbs"}),
                         [](const ::testing::TestParamInfo<Script>& info) { return info.param.language; });
#ifdef _WIN64
INSTANTIATE_TEST_SUITE_P(ThirtyTwoBitClient, ScriptHost,
                         ::testing::Values(Script{"JScriptIn32BitHost", "playlist.js", kScriptHost32}),
                         [](const ::testing::TestParamInfo<Script>& info) { return info.param.language; });
#endif

// The List members from each script host: AddFrom with a folder one of whose folders cannot be
// read, LastProblems, RemoveDuplicates, Export of both kinds read back, PlayAll, and errors.
class ListMembersHost : public ScriptHost {};

// Nothing is checked while this script runs: there is no pause for a user, and the report, the
// exported files and the player's start are judged once it has ended.
TEST_P(ListMembersHost, AddFromRemoveDuplicatesExportAndPlayAll) {
  ASSERT_TRUE(player_->Installed()) << "cannot put the test player at " << kPlayer;
  test::TakePlayerStarts(0, player_->Folder(), 0);
  const test::TemporaryFolder folder;
  const std::string music = folder.File("Music");
  // Parents come before their children, since CreateDirectoryW makes only the last folder of a
  // path.
  for (const std::string& made : {music, music + "\\Lists", music + "\\Sub", folder.File("Other")})
    ASSERT_TRUE(::CreateDirectoryW(test::Wide(made).c_str(), nullptr)) << made;
  // "added folder" is 3 from these four files: A.mp3, B.mp3 and Sub\c.mp3 count, notes.txt does
  // not.
  for (const std::string& file : {music + "\\A.mp3", music + "\\B.mp3", music + "\\Sub\\c.mp3",
                                  music + "\\notes.txt"})
    test::WriteBytes(file, "");
  const std::string other = folder.File("Other\\d.mp3");
  test::WriteBytes(other, "");
  test::WriteBytes(folder.File("list.m3u"), "#EXTM3U\r\n" + other + "\r\n");
  // Has to exist for as long as the script runs. Declared after the temporary folder, it is
  // destroyed before it.
  const test::FolderTooDeepToOpen deep(test::Wide(music + "\\Deep"));
  const std::string script =
      e2e::WinePathOfUnixPath(std::string(ORVELLE_SCRIPTS_UNIX_DIR) + "/" + GetParam().file);
  const std::string report = folder.File("report.txt");

  std::optional<Process> host;
  Process copy = CopyStartedBy([&] {
    host.emplace(Process::Start(kScriptHost, "//nologo \"" + script + "\" \"" + folder.Path() + "\"", report));
  });
  ASSERT_TRUE(host->EndsWithin(kScriptPatience)) << "the script did not end";
  EXPECT_EQ(host->ExitCode(), 0u);
  ExpectEndsCleanly(copy);

  std::map<std::string, std::string> said = ReportOf(test::ReadBytes(report));
  // Taken out of the map and judged by its fixed parts below, as it also names a folder and a
  // reason. If the script never said it, this gives an empty string, which fails those checks.
  const std::string problems = said["problems"];
  said.erase("problems");
  const Entries listed{music + "\\A.mp3", music + "\\B.mp3", music + "\\Sub\\c.mp3", other};
  const std::string missingList = folder.File("missing.m3u");
  const std::map<std::string, std::string> expected = {
      {"added folder", "3"},
      {"added list", "1"},
      {"problems after", ""},
      {"duplicates", "2"},
      {"none twice", "0"},
      {"items", Joined(listed)},
      {"imported", Joined(listed)},
      {"bad play index", "8002000B There is no entry 99: the list holds 4 entries."},
      {"unreadable list", "80070002 " + e2e::CouldNotOpenMessage(missingList, test::ShownReason(ERROR_FILE_NOT_FOUND))},
      {"count after errors", "4"},
      {"found", "1"},
      {"problems after finding", ""},
      {"removed missing", "1"},
      {"after removing", Joined({"\\\\nosuchserver\\share\\x.mp3", listed[0], listed[1], listed[2], other, other})},
  };
  EXPECT_EQ(said, expected) << "the script said:\n" << test::ReadBytes(report);
  // Searching backwards from position 0 can match only there, so this asks whether the text begins
  // so.
  EXPECT_EQ(problems.rfind("The folder \"", 0), 0u) << problems;
  EXPECT_NE(problems.find("could not be read; what it holds is not in the list."), std::string::npos)
      << problems;

  // Relative to the playlist's own folder, Music\Lists: one step up reaches Music, two steps reach
  // the folder that holds Other.
  EXPECT_EQ(test::ReadBytes(music + "\\Lists\\relative.m3u8"),
            "#EXTM3U\r\n..\\A.mp3\r\n..\\B.mp3\r\n..\\Sub\\c.mp3\r\n..\\..\\Other\\d.mp3\r\n");
  std::string full = "#EXTM3U\r\n";
  for (const std::string& entry : listed) full += entry + "\r\n";
  EXPECT_EQ(test::ReadBytes(music + "\\Lists\\full.m3u8"), full);

  // PlayAll(2): from the second entry to the end, then the first.
  const auto starts = test::TakePlayerStarts(1, player_->Folder());
  ASSERT_EQ(starts.size(), 1u) << "the player did not start";
  // Guards the index below. The second argument is here the path of a playlist file, whose
  // contents give the playing order.
  ASSERT_EQ(starts[0].crt.size(), 2u);
  EXPECT_EQ(test::ReadBytes(starts[0].crt[1]), "#EXTM3U\r\n" + listed[1] + "\r\n" + listed[2] + "\r\n" +
                                                   listed[3] + "\r\n" + listed[0] + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(JScriptAndVBScript, ListMembersHost,
                         ::testing::Values(Script{"JScript", "travels.js"}, Script{"VBScript", "travels.vbs"}),
                         [](const ::testing::TestParamInfo<Script>& info) { return info.param.language; });

// The order members from each script host: Sorted read and set, Move, Sort, Shuffle, Insert,
// Add's index in either order, and the errors of a change of order while the list is kept
// sorted and of an index out of range.
class OrderMembersHost : public ScriptHost {
 protected:
  // The script's Sorted is the user's choice, kept for later starts: none is left behind.
  e2e::NoKeptSettings noKeptSettings_;
};

TEST_P(OrderMembersHost, SortedMoveSortShuffleAndInsert) {
  const test::TemporaryFolder folder;
  const std::string report = folder.File("report.txt");
  RunToItsEnd(report);

  auto entries = [](std::initializer_list<const char*> names) {
    Entries listed;
    for (const char* name : names) listed.push_back(std::string("C:\\Music\\") + name + ".mp3");
    return listed;
  };
  const Entries sorted = entries({"a", "b", "c", "d", "first", "last", "z"});
  std::map<std::string, std::string> said = ReportOf(test::ReadBytes(report));
  const std::string shuffled = said["shuffled"];
  said.erase("shuffled");
  const std::string keptSorted =
      "800710DD The list is kept sorted: set Sorted to false (uncheck \"Keep Sorted\" in the List "
      "menu) to put its entries in your own order.";
  const std::map<std::string, std::string> expected = {
      {"sorted at first", "1"},
      {"added sorted", "1,1,2"},
      {"move while sorted", keptSorted},
      {"shuffle while sorted", keptSorted},
      {"insert while sorted", keptSorted},
      {"sorted items", Joined(entries({"a", "b", "c"}))},
      {"sorted then", "0"},
      {"added own", "4,5"},
      {"inserted", Joined(entries({"first", "a", "b", "c", "z", "d", "last"}))},
      {"bad insert", "8002000B There is no entry 9: the list holds 7 entries."},
      {"moved", Joined(entries({"first", "b", "c", "a", "z", "d", "last"}))},
      {"selected after move", "4"},
      {"moved back", Joined(entries({"last", "first", "b", "c", "a", "z", "d"}))},
      {"bad move", "8002000B There is no entry 0: the list holds 7 entries."},
      {"own sorted", Joined(sorted)},
      {"kept sorted", Joined(sorted)},
  };
  EXPECT_EQ(said, expected) << "the script said:\n" << test::ReadBytes(report);
  // Shuffled: each entry once, in some order.
  Entries shuffledEntries;
  for (size_t at = 0; at <= shuffled.size();) {
    const size_t bar = std::min(shuffled.find('|', at), shuffled.size());
    shuffledEntries.push_back(shuffled.substr(at, bar - at));
    at = bar + 1;
  }
  std::sort(shuffledEntries.begin(), shuffledEntries.end());
  Entries byName = sorted;
  std::sort(byName.begin(), byName.end());
  EXPECT_EQ(shuffledEntries, byName) << shuffled;
}

INSTANTIATE_TEST_SUITE_P(JScriptAndVBScript, OrderMembersHost,
                         ::testing::Values(Script{"JScript", "order.js"}, Script{"VBScript", "order.vbs"}),
                         [](const ::testing::TestParamInfo<Script>& info) { return info.param.language; });

// Undo and Redo from the script host: each change of the script taken back and done again,
// CanUndo and CanRedo as they stand, and the error of an Undo or Redo with nothing to take.
class UndoMembersHost : public ScriptHost {
 protected:
  e2e::NoKeptSettings noKeptSettings_;
};

TEST_P(UndoMembersHost, UndoRedoCanUndoAndCanRedo) {
  const test::TemporaryFolder folder;
  const std::string said = RunToItsEnd(folder.File("report.txt"));

  const std::string a = "C:\\Music\\a.mp3", b = "C:\\Music\\b.mp3";
  const std::map<std::string, std::string> expected = {
      {"can at first", "0,0"},
      {"undo with none", "800710DD There is nothing to undo."},
      {"redo with none", "800710DD There is nothing to redo."},
      {"changed", Joined({a})},
      {"undone once", Joined({a, b})},
      {"undone twice", Joined({b})},
      {"can then", "1,1"},
      {"redone", Joined({a})},
      {"clear undone", Joined({a})},
      {"can at last", "1,1"},
  };
  EXPECT_EQ(ReportOf(said), expected) << "the script said:\n" << said;
}

INSTANTIATE_TEST_SUITE_P(JScript, UndoMembersHost, ::testing::Values(Script{"JScript", "undo.js"}),
                         [](const ::testing::TestParamInfo<Script>& info) { return info.param.language; });

}  // namespace
}  // namespace orvelle::automation_test

namespace orvelle::automation_test {
namespace {

// The track members, from both script hosts, over real files (tests/fixtures/tags): each
// script waits until TagsPending is 0, then reads every entry's tags and the total.
class TrackMembersHost : public ScriptHost {};

TEST_P(TrackMembersHost, TitleArtistAlbumLengthTotalAndPending) {
  const test::TemporaryFolder folder;
  const std::string script =
      e2e::WinePathOfUnixPath(std::string(ORVELLE_SCRIPTS_UNIX_DIR) + "/" + GetParam().file);
  const std::string fixtures = e2e::WinePathOfUnixPath(ORVELLE_TAG_FIXTURES_UNIX_DIR);
  const std::string report = folder.File("report.txt");
  std::optional<Process> host;
  Process copy = CopyStartedBy([&] {
    host.emplace(Process::Start(kScriptHost, "//nologo \"" + script + "\" \"" + fixtures + "\"", report));
  });
  ASSERT_TRUE(host->EndsWithin(kScriptPatience)) << "the script did not end";
  EXPECT_EQ(host->ExitCode(), 0u) << test::ReadBytes(report);
  ExpectEndsCleanly(copy);
  // The list is sorted. The script host writes in the ANSI code page: the tags here are
  // ASCII (the window's tests show tags in other scripts).
  const std::map<std::string, std::string> expected = {
      {"pending", "0"},
      {"track 1", "Flac Title|Flac Artist|Flac Album|3"},
      {"track 2", "Morning Light|Ada Lovelace|First Album|3"},
      {"track 3", "|||-1"},
      {"total", "6"},
      {"bad index", "8002000B There is no entry 4: the list holds 3 entries."},
  };
  EXPECT_EQ(ReportOf(test::ReadBytes(report)), expected)
      << "the script said:\n" << test::ReadBytes(report);
}

INSTANTIATE_TEST_SUITE_P(JScriptAndVBScript, TrackMembersHost,
                         ::testing::Values(Script{"JScript", "tracks.js"}, Script{"VBScript", "tracks.vbs"}),
                         [](const ::testing::TestParamInfo<Script>& info) { return info.param.language; });

}  // namespace
}  // namespace orvelle::automation_test
