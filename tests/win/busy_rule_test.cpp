// What waits while the window's long work runs: the commands that change the list, and, while
// the work has the list alone (a file read into it, its entries going in), every command on
// it; whichever way the command comes, the window's buttons, menus, keys and list, or a script.
#include "window/main/busy_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "res/resource.h"
#include "window/list/playlist_list_box.h"

namespace orvelle {
namespace {

using Command = PlaylistCommand;

struct RuleCase {
  const char* name;
  Command command;
  bool waitsBesideAWalk;  // while a drop's folders are walked
  bool waitsWhileAlone;   // while a file is read into the list, or entries go in
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class WhileBusy : public ::testing::TestWithParam<RuleCase> {};

TEST_P(WhileBusy, ChangesWaitAndReadsWaitOnlyWhileTheWorkHasTheListAlone) {
  EXPECT_EQ(WaitsWhileBusy(GetParam().command, false), GetParam().waitsBesideAWalk);
  EXPECT_EQ(WaitsWhileBusy(GetParam().command, true), GetParam().waitsWhileAlone);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WhileBusy,
    ::testing::Values(RuleCase{"Read", Command::kRead, false, true},
                      RuleCase{"Select", Command::kSelect, false, true},
                      RuleCase{"Add", Command::kAdd, true, true},
                      RuleCase{"Delete", Command::kDelete, true, true},
                      RuleCase{"Clear", Command::kClear, true, true},
                      RuleCase{"Open", Command::kOpen, true, true},
                      RuleCase{"Save", Command::kSave, false, true},
                      RuleCase{"Import", Command::kImport, true, true},
                      RuleCase{"Export", Command::kExport, false, true},
                      RuleCase{"Drop", Command::kDrop, true, true},
                      RuleCase{"Play", Command::kPlay, false, true},
                      RuleCase{"PlayAll", Command::kPlayAll, false, true},
                      RuleCase{"RemoveMissing", Command::kRemoveMissing, true, true},
                      RuleCase{"RemoveDuplicates", Command::kRemoveDuplicates, true, true},
                      RuleCase{"FindMoved", Command::kFindMoved, true, true},
                      RuleCase{"Reorder", Command::kReorder, true, true},
                      RuleCase{"ShowOrHide", Command::kShow, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SourceCase {
  const char* name;
  WORD id;
  WORD code;  // 0 a click or menu item, 1 an accelerator, else a control's notification
  std::optional<Command> command;
};
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class CommandFrom : public ::testing::TestWithParam<SourceCase> {};

TEST_P(CommandFrom, TheWindowsButtonsMenusKeysAndList) {
  EXPECT_EQ(CommandOf(MAKEWPARAM(GetParam().id, GetParam().code)), GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, CommandFrom,
    ::testing::Values(
        SourceCase{"BrowseButton", IDC_BROWSE_MP3, BN_CLICKED, Command::kAdd},
        SourceCase{"DeleteButton", IDC_DELETE_SELECTED, BN_CLICKED, Command::kDelete},
        SourceCase{"DeleteKeyInTheList", IDC_PLAYLIST, CPlaylistListBox::kDeletePressed, Command::kDelete},
        SourceCase{"DoubleClickInTheList", IDC_PLAYLIST, LBN_DBLCLK, Command::kPlay},
        SourceCase{"SelectionInTheList", IDC_PLAYLIST, LBN_SELCHANGE, std::nullopt},
        SourceCase{"SaveMenu", ID_FILE_SAVE_LIST, 0, Command::kSave},
        SourceCase{"SaveKey", ID_FILE_SAVE_LIST, 1, Command::kSave},
        SourceCase{"OpenKey", ID_FILE_OPEN_LIST, 1, Command::kOpen},
        SourceCase{"FindMovedMenu", ID_LIST_FIND_MOVED, 0, Command::kFindMoved},
        SourceCase{"KeepSortedMenu", ID_LIST_KEEP_SORTED, 0, Command::kReorder},
        SourceCase{"MoveUpMenu", ID_LIST_MOVE_UP, 0, Command::kReorder},
        SourceCase{"MoveDownMenu", ID_LIST_MOVE_DOWN, 0, Command::kReorder},
        SourceCase{"SortMenu", ID_LIST_SORT, 0, Command::kReorder},
        SourceCase{"ShuffleMenu", ID_LIST_SHUFFLE, 0, Command::kReorder},
        SourceCase{"AltUpInTheList", IDC_PLAYLIST, CPlaylistListBox::kMoveUpPressed, Command::kReorder},
        SourceCase{"AltDownInTheList", IDC_PLAYLIST, CPlaylistListBox::kMoveDownPressed, Command::kReorder},
        SourceCase{"EntryDraggedInTheList", IDC_PLAYLIST, CPlaylistListBox::kEntryDropped, Command::kReorder},
        // Paste adds as a drop does, Cut takes the entry out, Copy only reads.
        SourceCase{"PasteMenu", ID_EDIT_PASTE, 0, Command::kDrop},
        SourceCase{"PasteKey", ID_EDIT_PASTE, 1, Command::kDrop},
        SourceCase{"CutKey", ID_EDIT_CUT, 1, Command::kDelete},
        SourceCase{"CopyMenu", ID_EDIT_COPY, 0, Command::kRead},
        SourceCase{"CopyKey", ID_EDIT_COPY, 1, Command::kRead},
        // A recent file opens as Open or Import does.
        SourceCase{"FirstRecentFile", ID_FILE_RECENT_FIRST, 0, Command::kOpen},
        SourceCase{"LastRecentFile", ID_FILE_RECENT_LAST, 0, Command::kOpen},
        SourceCase{"CloseButton", IDOK, BN_CLICKED, std::nullopt},
        SourceCase{"AboutMenu", ID_HELP_ABOUT, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvelle
