// "Play selected MP3", double clicks and Enter on the list and Play All from the real window,
// with the test player (tests/win/test_player.cpp) put at the player's fixed path: it writes
// down the arguments it was started with. Copies of it elsewhere stand in for the program
// Windows opens a type of file with, which "Play in Windows Media Player" unchecked plays with.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/driver/script_file_names.h"
#include "win32/unique_handle.h"
#include "tests/support/text_conversion.h"
#include "tests/win/player_registrations.h"
#include "tests/win/test_player_records.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {
namespace {

const std::string kPlayer = "C:\\Program Files\\Windows Media Player\\wmplayer.exe";
const std::string kPlayerFolder = kPlayer.substr(0, kPlayer.find_last_of('\\'));

// The arguments of each start of the test player in `folder` within `wait`, its records taken
// away.
std::vector<std::vector<std::string>> Starts(size_t expected, Duration wait = kWait,
                                             const std::string& folder = kPlayerFolder) {
  std::vector<std::vector<std::string>> starts;
  for (const test::PlayerStart& start :
       test::TakePlayerStarts(expected, folder, DWORD(wait.count()))) {
    std::vector<std::string> arguments;
    for (const std::wstring& argument : start.crt) arguments.push_back(test::Utf8(argument));
    starts.push_back(arguments);
  }
  return starts;
}

class PlaySelected : public ::testing::Test {
 protected:
  // The test player goes where the player is looked for, for the whole suite.
  static void SetUpTestSuite() {
    player_ = std::make_unique<test::InstalledTestPlayer>(WinePathOfUnixPath(TEST_PLAYER_UNIX_PATH));
    ASSERT_TRUE(player_->Installed())
        << "cannot put the test player at " << kPlayer << ": error " << ::GetLastError();
  }
  static void TearDownTestSuite() { player_.reset(); }
  void SetUp() override {
    Starts(0, Duration(0));
    app_.Load(kEntries);
  }

  // Sorted as the list sorts them.
  const Entries kEntries{"C:\\Music\\plain.mp3", "C:\\Music\\rock & roll (live).mp3",
                         "C:\\My Music\\with  two blanks.mp3"};
  RunningOrvelle app_;
  static std::unique_ptr<test::InstalledTestPlayer> player_;
};

std::unique_ptr<test::InstalledTestPlayer> PlaySelected::player_;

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

// "&Play selected MP3" by its key: Alt+P typed on the keyboard, wherever the focus is.
TEST_F(PlaySelected, AltPStartsThePlayerAsTheButtonDoes) {
  app_.Select(1);
  TypeOnKeyboard(app_.Window(), {'P'}, {VK_MENU});
  const auto starts = Starts(1);
  ASSERT_EQ(starts.size(), 1u) << "Alt+P did not start the player";
  EXPECT_EQ(starts[0], (Entries{kPlayer, kEntries[1]}));
  app_.Process().ExpectNoOtherDialog();
}

// A real file of a name in any script, browsed by its typed name, reaches the player whole.
class PlayScriptName : public PlaySelected, public ::testing::WithParamInterface<ScriptName> {};

TEST_P(PlayScriptName, StartsThePlayerWithTheWholeNameAsItsOneArgument) {
  const std::string path = MakeEmptyFile(app_.FolderPath(), GetParam().name);
  app_.ChooseFile(kBrowse, path);
  // The test's folder sorts after the entries already there.
  Entries listed = kEntries;
  listed.push_back(path);
  ASSERT_EQ(app_.ListOnceItShows(listed), listed);
  app_.Select(3);

  app_.Give(kPlay);

  const auto starts = Starts(1);
  ASSERT_EQ(starts.size(), 1u) << "the player did not start";
  EXPECT_EQ(starts[0], (Entries{kPlayer, path}));
  app_.Process().ExpectNoOtherDialog();
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlayScriptName, ::testing::ValuesIn(kScriptNames),
                         NamedAfterParameter());

// Every player plays an entry double-clicked, as "Play selected MP3" does once the first click
// has selected it: the one deliberate change from double-clicking only selecting.
TEST_F(PlaySelected, DoubleClickingAnEntryPlaysIt) {
  for (int index : {1, 2, 0}) {
    DoubleClickEntry(app_.List(), index);
    const auto starts = Starts(1);
    ASSERT_EQ(starts.size(), 1u) << "the player did not start for entry " << index;
    EXPECT_EQ(starts[0], (Entries{kPlayer, kEntries[size_t(index)]}));
    EXPECT_EQ(app_.Selection(), index);
  }
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.ListEntries(), kEntries);
  EXPECT_TRUE(Starts(1, Duration(500)).empty()) << "one double click started the player twice";
}

// Enter on the selected entry is the keyboard's double click: it plays the entry and asks
// nothing, though elsewhere in the window Enter asks the quit question.
TEST_F(PlaySelected, EnterInTheListPlaysTheSelectedEntry) {
  for (int index : {2, 0}) {
    app_.Select(index);  // the click puts the focus in the list
    WaitFor("the list to take the focus", [&] { return Focus(app_.Window()) == app_.List(); });
    TypeOnKeyboard(app_.Window(), {VK_RETURN});
    const auto starts = Starts(1);
    ASSERT_EQ(starts.size(), 1u) << "the player did not start for entry " << index;
    EXPECT_EQ(starts[0], (Entries{kPlayer, kEntries[size_t(index)]}));
    app_.Process().ExpectNoOtherDialog();
    EXPECT_EQ(app_.Shown(), (ListState{kEntries, index}));
  }
  EXPECT_TRUE(Starts(1, Duration(500)).empty()) << "one Enter started the player twice";
}

TEST_F(PlaySelected, EnterInTheListWithNothingSelectedDoesNothing) {
  HWND list = app_.List();
  ::SendMessageTimeoutW(app_.Window(), WM_NEXTDLGCTL, WPARAM(list), TRUE, SMTO_ABORTIFHUNG, 5000,
                        nullptr);
  WaitFor("the list to take the focus", [&] { return Focus(app_.Window()) == list; });
  TypeOnKeyboard(app_.Window(), {VK_RETURN});
  app_.Process().ExpectNoOtherDialog();
  EXPECT_TRUE(Starts(1, Duration(1000)).empty()) << "the player started for no entry";
  EXPECT_EQ(app_.Shown(), (ListState{kEntries, LB_ERR}));
  EXPECT_TRUE(app_.Process().IsRunning());
}

TEST_F(PlaySelected, DoubleClickingTheEmptyPartOfTheListPlaysNothing) {
  app_.Select(1);
  DoubleClickBelowEntries(app_.List());
  app_.Process().ExpectNoOtherDialog();
  EXPECT_TRUE(Starts(1, Duration(2000)).empty()) << "the player started for no entry";
  EXPECT_EQ(app_.Shown(), (ListState{kEntries, 1}));
  // The same double click on the entry does start it here.
  DoubleClickEntry(app_.List(), 1);
  EXPECT_EQ(Starts(1).size(), 1u);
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

// With no player on the computer and no program chosen for the entry's type, the message says
// so, and nothing else runs: not even a program planted where an unquoted path would lead.
TEST_F(PlaySelected, NoPlayerAtAllIsReportedAndTheListStaysAsItWas) {
  const std::wstring planted = L"C:\\Program.exe";
  ASSERT_TRUE(::CopyFileW(test::FromUtf8(WinePathOfUnixPath(TEST_PLAYER_UNIX_PATH)).c_str(),
                          planted.c_str(), FALSE));
  const test::PlayerMovedAside aside;
  app_.Select(1);
  const ListState before = app_.Shown();

  const MessageBoxWindow box = app_.AskedBy(kPlay);

  const MessageBoxLook look = LookOf(box);
  EXPECT_EQ(look, Warning(look.text, app_.Window())) << "not a warning of the program";
  EXPECT_EQ(look.text,
            "The player could not be started.\n\nWindows Media Player is not on this computer, "
            "and no program is chosen in Windows to play files of this kind.");
  box.Press(IDOK);
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), before);
  EXPECT_TRUE(Starts(1, Duration(500)).empty());
  EXPECT_TRUE(test::TakePlayerStarts(1, L"C:", 500).empty()) << "C:\\Program.exe ran";
  ::DeleteFileW(planted.c_str());
}

// Where the player is not in its usual place, Play goes to the player Windows registers under
// App Paths, or else to the program chosen for the entry's type, with the entry as one
// argument; the type's program is used only for an audio file.
TEST_F(PlaySelected, WithoutTheUsualPlayerTheRegisteredOneOrTheTypesProgramPlays) {
  const std::string folder = app_.FolderPath() + "\\Other Players";
  ASSERT_TRUE(::CreateDirectoryW(test::FromUtf8(folder).c_str(), nullptr));
  const std::string registered = folder + "\\my player.exe";
  const std::string handler = folder + "\\chosen handler.exe";
  for (const std::string& program : {registered, handler})
    ASSERT_TRUE(::CopyFileW(test::FromUtf8(WinePathOfUnixPath(TEST_PLAYER_UNIX_PATH)).c_str(),
                            test::FromUtf8(program).c_str(), FALSE));
  const test::PlayerMovedAside aside;
  const test::RegisteredHandler mp3(L".mp3", L"\"" + test::FromUtf8(handler) + L"\" /play \"%1\"");
  auto startsIn = [&](Duration wait) { return Starts(1, wait, folder); };

  app_.Select(2);
  app_.Give(kPlay);
  EXPECT_EQ(startsIn(kWait), (std::vector<Entries>{{handler, "/play", kEntries[2]}}));
  {
    const test::RegisteredAppPath appPath(HKEY_CURRENT_USER, test::FromUtf8(registered));
    DoubleClickEntry(app_.List(), 0);
    EXPECT_EQ(startsIn(kWait), (std::vector<Entries>{{registered, kEntries[0]}}));
  }
  app_.Process().ExpectNoOtherDialog();
  EXPECT_EQ(app_.Shown(), (ListState{kEntries, 0}));

  // A program in the list is no audio file: neither it nor its type's program runs.
  const std::string program = folder + "\\tool.exe";
  ASSERT_TRUE(::CopyFileW(test::FromUtf8(handler).c_str(), test::FromUtf8(program).c_str(), FALSE));
  app_.ChooseFile(kBrowse, program);
  Entries listed = kEntries;
  listed.push_back(program);  // the test's folder sorts after the entries already there
  ASSERT_EQ(app_.ListOnceItShows(listed), listed);
  app_.Select(3);
  const MessageBoxWindow box = app_.AskedBy(kPlay);
  EXPECT_NE(LookOf(box).text.find("no program is chosen"), std::string::npos) << LookOf(box).text;
  box.Press(IDOK);
  EXPECT_TRUE(startsIn(Duration(500)).empty()) << "the program in the list ran";
  EXPECT_TRUE(Starts(1, Duration(0)).empty()) << "the usual place was used";
}

// --- Play All ---------------------------------------------------------------------------------

// The one argument of one start of the player: the playlist file it was given.
std::string PlayedFile() {
  const auto starts = Starts(1);
  if (starts.size() != 1 || starts[0].size() != 2) {
    ADD_FAILURE() << "the player did not start with one argument";
    return {};
  }
  return starts[0][1];
}

TEST_F(PlaySelected, PlayAllHandsThePlayerTheListFromTheSelectedEntryAround) {
  struct Round {
    int selected;
    std::vector<size_t> order;
  };
  for (const Round& round : {Round{LB_ERR, {0, 1, 2}}, Round{1, {1, 2, 0}}, Round{2, {2, 0, 1}}}) {
    if (round.selected != LB_ERR) app_.Select(round.selected);
    app_.Give(kPlayAll);
    const std::string played = PlayedFile();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.substr(played.size() - 5), ".m3u8");
    std::string bytes = "#EXTM3U\r\n";
    for (size_t index : round.order) bytes += kEntries[index] + "\r\n";
    EXPECT_EQ(ReadBytes(played), bytes) << "selected " << round.selected;
    EXPECT_EQ(app_.Shown(), (ListState{kEntries, round.selected}));
  }
  app_.Process().ExpectNoOtherDialog();
}

// In the list's own order, the player gets that order, from the selected entry around.
TEST_F(PlaySelected, PlayAllInTheListsOwnOrderHandsThePlayerThatOrder) {
  app_.Give(kKeepSorted);
  const Entries reversed(kEntries.rbegin(), kEntries.rend());
  app_.Load(reversed);  // after the sorted ones, in the file's order
  Entries listed = kEntries;
  listed.insert(listed.end(), reversed.begin(), reversed.end());
  ASSERT_EQ(app_.ListEntries(), listed);
  app_.Select(4);
  app_.Give(kPlayAll);
  const std::string played = PlayedFile();
  ASSERT_FALSE(played.empty());
  std::string bytes = "#EXTM3U\r\n";
  for (size_t index : {4, 5, 0, 1, 2, 3}) bytes += listed[index] + "\r\n";
  EXPECT_EQ(ReadBytes(played), bytes);
}

TEST_F(PlaySelected, PlayAllRemovesEarlierPlaysFilesLaterButNeverOneStillOpen) {
  app_.Give(kPlayAll);
  const std::string first = PlayedFile();
  ASSERT_TRUE(FileExists(first));
  // A player still reading the first list.
  afx::UniqueFile reading(::CreateFileW(test::FromUtf8(first).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(reading);
  app_.Give(kPlayAll);
  const std::string second = PlayedFile();
  EXPECT_NE(second, first);
  EXPECT_TRUE(FileExists(first)) << "removed while a player had it open";
  EXPECT_TRUE(FileExists(second));

  reading.Reset();
  app_.Give(kPlayAll);
  const std::string third = PlayedFile();
  EXPECT_FALSE(FileExists(first)) << "an earlier play's file was kept";
  EXPECT_FALSE(FileExists(second)) << "an earlier play's file was kept";
  EXPECT_TRUE(FileExists(third));
}

TEST_F(PlaySelected, PlayAllWithoutAPlayerSaysSoAndChangesNothing) {
  const test::PlayerMovedAside aside;
  app_.Select(2);
  const ListState before = app_.Shown();
  const MessageBoxWindow box = app_.AskedBy(kPlayAll);
  const MessageBoxLook look = LookOf(box);
  EXPECT_EQ(look, Warning(look.text, app_.Window()));
  EXPECT_EQ(look.text.rfind("The player could not be started.\n\n", 0), 0u) << look.text;
  box.Press(IDOK);
  EXPECT_EQ(app_.Shown(), before);
  EXPECT_TRUE(Starts(1, Duration(500)).empty());
}

// --- The choice of player ---------------------------------------------------------------------

// What the List menu's "Play in Windows Media Player" shows.
UINT PlayerChoiceShown(const RunningOrvelle& app) {
  return ListMenuStateWhenOpened(app, ID_LIST_PLAY_IN_WMP);
}

// A program chosen in Windows for a type of file, in a folder of the test's, and a song that is
// there (the shell opens only a file that is). Under Wine the shell reads the machine's
// associations only (HKLM\Software\Classes), so that is where the tests register theirs; on
// Windows the user's own (HKCU\Software\Classes) are read first.
class PlayerChoice : public PlaySelected {
 protected:
  void SetUp() override {
    PlaySelected::SetUp();
    folder_ = app_.FolderPath() + "\\Other Players";
    ASSERT_TRUE(::CreateDirectoryW(test::FromUtf8(folder_).c_str(), nullptr));
    handler_ = folder_ + "\\chosen handler.exe";
    ASSERT_TRUE(::CopyFileW(test::FromUtf8(WinePathOfUnixPath(TEST_PLAYER_UNIX_PATH)).c_str(),
                            test::FromUtf8(handler_).c_str(), FALSE));
    song_ = MakeEmptyFile(app_.FolderPath(), "a song.mp3");
  }
  // `verb` and the entry's place, in the handler's command.
  std::wstring HandlerCommand(const std::wstring& verb) const {
    return L"\"" + test::FromUtf8(handler_) + L"\" " + verb + L" \"%1\"";
  }
  std::vector<std::vector<std::string>> HandlerStarts(Duration wait = kWait) const {
    return Starts(1, wait, folder_);
  }
  // The song, sorted after the entries there: the test's folder sorts after theirs.
  void ListSong(const RunningOrvelle& app) const {
    app.Load({song_});
    ASSERT_EQ(app.ListEntries().back(), song_);
  }

  std::string folder_, handler_, song_;
};

// Unchecked, both Play and Play All go to the type's program: a song that is there as the shell
// opens it, an entry whose file is not there (and so cannot be opened by the shell) started
// with the same command; Windows Media Player gets nothing. The choice is the user's, kept.
TEST_F(PlayerChoice, UncheckedTheTypesProgramPlaysWhatPlayAndPlayAllGive) {
  const test::RegisteredHandler mp3(L".mp3", HandlerCommand(L"/play"));
  const test::RegisteredHandler m3u8(L".m3u8", HandlerCommand(L"/list"));
  ListSong(app_);
  EXPECT_EQ(PlayerChoiceShown(app_), UINT(MF_CHECKED));
  EXPECT_EQ(PlayerChoiceRegistryText(), std::nullopt);

  // Unchecked from the keyboard, as its menu shows it: Alt+L, then W.
  TypeOnKeyboard(app_.Window(), {'L'}, {VK_MENU});
  WaitForMenuPopup(app_.Process());
  TypeOnKeyboard(app_.Window(), {'W'});
  WaitFor("the choice to be kept", [] { return PlayerChoiceRegistryText() == "0"; });

  EXPECT_EQ(PlayerChoiceShown(app_), 0u);
  EXPECT_EQ(PlayerChoiceRegistryText(), "0");
  for (int index : {3, 0}) {
    app_.Select(index);
    app_.Give(kPlay);
    const std::string entry = app_.ListEntries()[size_t(index)];
    EXPECT_EQ(HandlerStarts(), (std::vector<Entries>{{handler_, "/play", entry}})) << entry;
  }
  app_.Select(3);
  app_.Give(kPlayAll);
  const auto starts = HandlerStarts();
  ASSERT_EQ(starts.size(), 1u) << "Play All did not start the type's program";
  ASSERT_EQ(starts[0].size(), 3u);
  EXPECT_EQ(starts[0][1], "/list");
  EXPECT_EQ(ReadBytes(starts[0][2]),
            "#EXTM3U\r\n" + song_ + "\r\n" + kEntries[0] + "\r\n" + kEntries[1] + "\r\n" +
                kEntries[2] + "\r\n");
  EXPECT_TRUE(Starts(1, Duration(500)).empty()) << "Windows Media Player played";
  app_.Process().ExpectNoOtherDialog();
}

// The choice is the next start's, both ways; checked again, Windows Media Player plays.
TEST_F(PlayerChoice, IsTheNextStartsBothWays) {
  const test::RegisteredHandler mp3(L".mp3", HandlerCommand(L"/play"));
  app_.Give(kPlayInMediaPlayer);
  Quit(app_);
  {
    RunningOrvelle again(RunningOrvelle::KeptSettings{});
    EXPECT_EQ(PlayerChoiceShown(again), 0u);
    ListSong(again);
    again.Select(0);
    again.Give(kPlay);
    EXPECT_EQ(HandlerStarts(), (std::vector<Entries>{{handler_, "/play", song_}}));
    EXPECT_TRUE(Starts(1, Duration(500)).empty()) << "Windows Media Player played";

    again.Give(kPlayInMediaPlayer);
    EXPECT_EQ(PlayerChoiceShown(again), UINT(MF_CHECKED));
    EXPECT_EQ(PlayerChoiceRegistryText(), "1");
    again.Give(kPlay);
    EXPECT_EQ(Starts(1), (std::vector<Entries>{{kPlayer, song_}}));
    EXPECT_TRUE(HandlerStarts(Duration(500)).empty()) << "the type's program played";
    Quit(again);
  }
  RunningOrvelle third(RunningOrvelle::KeptSettings{});
  EXPECT_EQ(PlayerChoiceShown(third), UINT(MF_CHECKED));
}

// Unchecked, with no program chosen for the entry's type, the message says so and where to
// choose one; nothing plays, and the shell shows no box of its own. An entry of another kind
// (a program) is never opened as its type opens it.
TEST_F(PlayerChoice, UncheckedWithNoProgramForTheTypeSaysSoAndPlaysNothing) {
  const std::string program = folder_ + "\\tool.exe";
  ASSERT_TRUE(
      ::CopyFileW(test::FromUtf8(handler_).c_str(), test::FromUtf8(program).c_str(), FALSE));
  app_.Load({song_, program});
  app_.Give(kPlayInMediaPlayer);
  const struct {
    const char* what;
    std::string entry;
  } cases[] = {
      {"a song that is there", song_},
      {"a song that is not there", kEntries[0]},
      {"a program", program},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Entries listed = app_.ListEntries();
    const int index = int(std::find(listed.begin(), listed.end(), c.entry) - listed.begin());
    ASSERT_LT(size_t(index), listed.size());
    app_.Select(index);
    const MessageBoxWindow box = app_.AskedBy(kPlay);
    const MessageBoxLook look = LookOf(box);
    EXPECT_EQ(look, Warning(look.text, app_.Window()));
    EXPECT_EQ(look.text,
              "The player could not be started.\n\nNo program is chosen in Windows to play files "
              "of this kind. Choose one there (\"Open with\" in Explorer), or check \"Play in "
              "Windows Media Player\" in the List menu.");
    box.Press(IDOK);
    app_.Process().ExpectNoOtherDialog();
  }
  EXPECT_TRUE(Starts(1, Duration(500)).empty()) << "Windows Media Player played";
  EXPECT_TRUE(HandlerStarts(Duration(0)).empty()) << "the program in the list ran";
}

// Where Windows Media Player is not there, the choice shows unchecked and greyed and cannot be
// turned; the type's program plays, and without one the message is the one of no player at all.
TEST_F(PlayerChoice, WithoutThePlayerIsGreyedAndTheTypesProgramPlays) {
  ListSong(app_);
  const test::PlayerMovedAside aside;
  EXPECT_EQ(PlayerChoiceShown(app_), UINT(MF_GRAYED));
  app_.Give(kPlayInMediaPlayer);
  EXPECT_EQ(PlayerChoiceShown(app_), UINT(MF_GRAYED));
  EXPECT_EQ(PlayerChoiceRegistryText(), std::nullopt);
  app_.Select(3);
  {
    const test::RegisteredHandler mp3(L".mp3", HandlerCommand(L"/play"));
    app_.Give(kPlay);
    EXPECT_EQ(HandlerStarts(), (std::vector<Entries>{{handler_, "/play", song_}}));
  }
  const MessageBoxWindow box = app_.AskedBy(kPlay);
  EXPECT_EQ(LookOf(box).text,
            "The player could not be started.\n\nWindows Media Player is not on this computer, "
            "and no program is chosen in Windows to play files of this kind.");
  box.Press(IDOK);
  app_.Process().ExpectNoOtherDialog();
  EXPECT_TRUE(HandlerStarts(Duration(500)).empty());
}

}  // namespace
}  // namespace orvelle::e2e
