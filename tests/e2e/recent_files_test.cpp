// The File menu's recent files through the real window: the files opened, saved, imported and
// exported, the most recent first, as "&1" to "&8" above Quit; the ninth pushing out the
// oldest; chosen, each opened as its own command opens it; one deleted meanwhile told and
// left in the list; kept for the user, so another copy shows the same; and given to Windows'
// recent documents.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/driver/user_steps.h"
#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {
namespace {

// The widest a path shows in the menu.
constexpr size_t kShownPathLength = 60;

// The File menu's recent files as it shows them, once it is open: their texts, in order.
std::vector<std::string> RecentItems(const RunningOrvelle& app) {
  std::vector<std::string> texts;
  const std::vector<MenuItem> bar = MenuBarOf(app.Window());
  if (bar.empty()) return texts;
  for (const MenuItem& item : bar[0].items)
    if (item.id >= ID_FILE_RECENT_FIRST && item.id <= ID_FILE_RECENT_LAST) texts.push_back(item.text);
  return texts;
}

// Whether a menu text shows `path` as the recent file of `number`: its key, and the whole
// path when it fits, otherwise the start of its folder, "..." and the file's name, as wide as
// fits. An & of the path is written && in a menu.
::testing::AssertionResult ShowsRecentFile(const std::string& text, int number, const std::string& path) {
  const std::string key = "&" + std::to_string(number) + " ";
  if (text.compare(0, key.size(), key) != 0) return ::testing::AssertionFailure() << text << " has not the key " << key;
  std::string shown;
  for (size_t i = key.size(); i < text.size(); ++i) {
    if (text[i] == '&' && (i + 1 == text.size() || text[i + 1] != '&'))
      return ::testing::AssertionFailure() << text << " underlines a letter of the path";
    if (text[i] == '&') ++i;
    shown += text[i];
  }
  const std::string name = path.substr(path.rfind('\\') + 1);
  if (shown == path && path.size() <= kShownPathLength) return ::testing::AssertionSuccess();
  if (test::FromUtf8(shown).size() <= kShownPathLength && shown.compare(0, 3, path, 0, 3) == 0 &&
      shown.find("...") != std::string::npos && shown.size() > name.size() &&
      shown.compare(shown.size() - name.size(), name.size(), name) == 0)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << text << " does not show " << path;
}

class RecentFiles : public ::testing::Test {
 protected:
  // The File menu opened with Alt+F, as the user opens it, its recent files read, and closed.
  std::vector<std::string> Shown(const RunningOrvelle& app) const {
    TypeOnKeyboard(app.Window(), {'F'}, {VK_MENU});
    const HWND popup = WaitForMenuPopup(app.Process());
    std::vector<std::string> items = RecentItems(app);
    CloseMenu(app.Window(), popup);
    return items;
  }
  // Expects the menu to show these paths, most recent first, and the registry to keep them.
  void ExpectRecent(const RunningOrvelle& app, const Entries& paths) const {
    const std::vector<std::string> items = Shown(app);
    ASSERT_EQ(items.size(), paths.size()) << ::testing::PrintToString(items);
    std::string kept;
    for (size_t i = 0; i < paths.size(); ++i) {
      EXPECT_TRUE(ShowsRecentFile(items[i], int(i + 1), paths[i]));
      kept += paths[i] + "\n";
    }
    EXPECT_EQ(RecentFilesRegistryText().value_or(""), kept);
  }
  // Recent file `number` chosen as a user chooses it: Alt+F, then its number.
  void Choose(const RunningOrvelle& app, int number) const {
    TypeOnKeyboard(app.Window(), {'F'}, {VK_MENU});
    const HWND popup = WaitForMenuPopup(app.Process());
    TypeOnKeyboard(popup, {WORD('0' + number)});
    WaitUntilGone(popup, "the File menu");
  }
  ListState Emptied() {
    if (ListCount(app_.List()) > 0) ClearList(app_);
    return app_.Shown();
  }

  RunningOrvelle app_;
};

// Each kind of command puts its file first; chosen again, each opens as its command does: a
// text playlist as Open reads it, an M3U playlist (its #EXT lines, its paths relative to it)
// as Import reads it.
TEST_F(RecentFiles, EachCommandPutsItsFileFirstAndEachOpensAsItsCommandDoes) {
  const Entries music{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"};
  app_.Load(music);
  ExpectRecent(app_, {app_.File("loaded.txt")});
  const std::string saved = app_.File("Rock & Roll.txt");
  ChooseFile(app_, kSave, saved);
  WaitUntilIdle(app_, kWait);
  const std::string exported = app_.File("car.m3u8");
  ChooseFile(app_, kExport, exported);
  WaitUntilIdle(app_, kWait);
  const std::string imported = app_.File("party.m3u");
  WriteBytes(imported, "#EXTM3U\r\n#EXTINF:61,Band - Song\r\nLive\\song.mp3\r\n");
  Emptied();
  ChooseFile(app_, kImport, imported);
  WaitUntilIdle(app_, kWait);
  const ListState importedShown = app_.Shown();
  ASSERT_EQ(importedShown.entries, Entries{app_.File("Live\\song.mp3")});
  ExpectRecent(app_, {imported, exported, saved, app_.File("loaded.txt")});

  struct Case {
    int number;
    Entries expected;
  } cases[] = {{1, importedShown.entries}, {2, music}, {3, music}, {4, music}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Emptied();
    Choose(app_, c.number);
    EXPECT_EQ(app_.ListOnceItShows(c.expected), c.expected);
    app_.Process().ExpectNoOtherDialog();
  }
  // Each opened went first in turn, so the list ends as it began.
  ExpectRecent(app_, {app_.File("loaded.txt"), saved, exported, imported});
}

// Eight at most: the ninth pushes out the oldest; one opened again moves up and pushes out none.
TEST_F(RecentFiles, TheNinthPushesOutTheOldest) {
  Entries opened;
  for (int i = 1; i <= 9; ++i) {
    const std::string file = app_.File("list " + std::to_string(i) + ".txt");
    WriteBytes(file, TextPlaylistBytes({"C:\\Music\\" + std::to_string(i) + ".mp3"}));
    ChooseFile(app_, kOpen, file);
    WaitUntilIdle(app_, kWait);
    opened.insert(opened.begin(), file);
  }
  opened.pop_back();
  ExpectRecent(app_, opened);
  Choose(app_, 8);
  WaitUntilIdle(app_, kWait);
  opened.insert(opened.begin(), opened.back());
  opened.pop_back();
  ExpectRecent(app_, opened);
}

// A file deleted since it was used says so when chosen; the list and the recent files stay.
TEST_F(RecentFiles, OneDeletedMeanwhileSaysSoAndLeavesTheLists) {
  app_.Load({"C:\\Music\\a.mp3"});
  const std::string gone = app_.File("gone.m3u8");
  ChooseFile(app_, kExport, gone);
  WaitUntilIdle(app_, kWait);
  ASSERT_TRUE(::DeleteFileW(test::FromUtf8(gone).c_str()));
  const ListState before = app_.Shown();

  Choose(app_, 1);
  const MessageBoxWindow box = app_.WaitForMessageBox();
  EXPECT_EQ(LookOf(box), Warning("The file \"" + gone + "\" could not be opened.\n\nIt is no longer "
                                 "there: it was moved, renamed or deleted since it was last used.",
                                 app_.Window()));
  box.Press(IDOK);
  EXPECT_EQ(app_.Shown(), before);
  ExpectRecent(app_, {gone, app_.File("loaded.txt")});
}

// A recent file chosen while another opens waits until that is in, and then opens the file
// it named when it was chosen, though the one that opened has gone first meanwhile.
TEST_F(RecentFiles, OneChosenWhileAnotherOpensOpensTheFileItNamed) {
  const std::string small = app_.File("small.txt");
  const std::string big = app_.File("big.txt");
  WriteBytes(small, TextPlaylistBytes({"C:\\Music\\small.mp3"}));
  Entries many;
  for (int i = 0; i < 3000; ++i) many.push_back("C:\\Music\\Big\\" + std::to_string(i) + ".mp3");
  WriteBytes(big, TextPlaylistBytes(many));
  for (const std::string& file : {big, small}) {
    ChooseFile(app_, kOpen, file);
    WaitUntilIdle(app_, kWait);
  }
  Emptied();
  ExpectRecent(app_, {small, big});

  // Both chosen before the window takes the first: the second comes while the first opens.
  ChooseCommand(app_.Window(), ID_FILE_RECENT_FIRST + 1);
  ChooseCommand(app_.Window(), ID_FILE_RECENT_FIRST);

  WaitFor("both files in the list", [&] { return ListCount(app_.List()) >= int(many.size()) + 1; },
          kStartWait);
  WaitUntilIdle(app_, kWait);
  EXPECT_EQ(ListCount(app_.List()), int(many.size()) + 1);
  const Entries shown = app_.ListEntries();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "C:\\Music\\small.mp3"), shown.end());
  ExpectRecent(app_, {small, big});
  app_.Process().ExpectNoOtherDialog();
}

// Kept for the user: another copy shows the same files, and each is among Windows' recent
// documents, from which the task bar's jump list shows them.
TEST_F(RecentFiles, KeptForTheUserAndGivenToWindowsRecentDocuments) {
  afx::UniqueTaskText recent;
  ASSERT_EQ(::SHGetKnownFolderPath(FOLDERID_Recent, 0, nullptr, recent.Put()), S_OK);
  // The shortcuts that earlier runs left there go first.
  const std::vector<std::string> shortcuts{test::Utf8(recent.Get()) + "\\kept for later.txt.lnk",
                                           test::Utf8(recent.Get()) + "\\loaded.txt.lnk"};
  for (const std::string& shortcut : shortcuts) ::DeleteFileW(test::FromUtf8(shortcut).c_str());
  const std::string saved = app_.File("kept for later.txt");
  app_.Load({"C:\\Music\\a.mp3"});
  ChooseFile(app_, kSave, saved);
  WaitUntilIdle(app_, kWait);
  RunningOrvelle another{RunningOrvelle::KeptSettings{}};
  ExpectRecent(another, {saved, app_.File("loaded.txt")});

  for (const std::string& shortcut : shortcuts) EXPECT_TRUE(FileExists(shortcut)) << shortcut;
}

}  // namespace
}  // namespace orvelle::e2e
