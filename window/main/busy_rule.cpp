/*
 * Turns a WM_COMMAND into a playlist command and decides whether that command must wait for long
 * work. CommandOf does the first from the control's id and notification code, WaitsWhileBusy the
 * second, building on ChangesTheList. None of them keeps any state, so the caller says whether the
 * work has the list alone.
 */
#include "busy_rule.h"

#include "res/resource.h"
#include "window/list/playlist_list_box.h"

namespace orvelle {

bool ChangesTheList(PlaylistCommand command) {
  // There is no default, so a compiler that warns of unhandled enumerators can point out a new
  // command that has not been placed here.
  switch (command) {
    case PlaylistCommand::kAdd:
    case PlaylistCommand::kDelete:
    case PlaylistCommand::kClear:
    case PlaylistCommand::kOpen:
    case PlaylistCommand::kImport:
    case PlaylistCommand::kDrop:
    case PlaylistCommand::kRemoveMissing:
    case PlaylistCommand::kRemoveDuplicates:
    case PlaylistCommand::kFindMoved:
    case PlaylistCommand::kReorder:
    case PlaylistCommand::kUndo:
      return true;
    case PlaylistCommand::kRead:
    case PlaylistCommand::kSelect:
    case PlaylistCommand::kSave:
    case PlaylistCommand::kExport:
    case PlaylistCommand::kPlay:
    case PlaylistCommand::kPlayAll:
    case PlaylistCommand::kShow:
      return false;
  }
  // Reached only by a value outside the enumeration, which is treated as a change and so waits.
  return true;
}

bool WaitsWhileBusy(PlaylistCommand command, bool workAlone) {
  // Play goes on during a check of the entries but waits when `workAlone` is true; Delete waits in
  // both cases, Show in neither.
  return ChangesTheList(command) || (workAlone && command != PlaylistCommand::kShow);
}

std::optional<PlaylistCommand> CommandOf(WPARAM wParam) {
  const WORD id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  // The list's notifications are sorted out first, because LBN_DBLCLK is 2 and the test for codes
  // above 1 would drop it.
  if (id == IDC_PLAYLIST) {
    if (code == CPlaylistListBox::kDeletePressed) return PlaylistCommand::kDelete;
    if (code == LBN_DBLCLK) return PlaylistCommand::kPlay;
    if (code == CPlaylistListBox::kMoveUpPressed || code == CPlaylistListBox::kMoveDownPressed ||
        code == CPlaylistListBox::kEntryDropped)
      return PlaylistCommand::kReorder;
    // Other notifications, such as a changed selection, are no command to hold back.
    return std::nullopt;
  }
  // Clicks and menus come with 0 in the high word, accelerators with 1.
  if (code > 1) return std::nullopt;
  // A recent file opens as Open or Import does: both change the list alike.
  if (id >= ID_FILE_RECENT_FIRST && id <= ID_FILE_RECENT_LAST) return PlaylistCommand::kOpen;
  switch (id) {
    case IDC_BROWSE_MP3: return PlaylistCommand::kAdd;
    case IDC_DELETE_SELECTED: return PlaylistCommand::kDelete;
    case IDC_CLEAR_LIST: return PlaylistCommand::kClear;
    case IDC_PLAY_SELECTED: return PlaylistCommand::kPlay;
    case ID_FILE_OPEN_LIST: return PlaylistCommand::kOpen;
    case ID_FILE_REOPEN_LAST: return PlaylistCommand::kOpen;
    case ID_FILE_SAVE_LIST: return PlaylistCommand::kSave;
    case ID_FILE_IMPORT_M3U: return PlaylistCommand::kImport;
    case ID_FILE_EXPORT_M3U: return PlaylistCommand::kExport;
    case ID_LIST_REMOVE_MISSING: return PlaylistCommand::kRemoveMissing;
    case ID_LIST_REMOVE_DUPLICATES: return PlaylistCommand::kRemoveDuplicates;
    case ID_LIST_FIND_MOVED: return PlaylistCommand::kFindMoved;
    case ID_LIST_PLAY_ALL: return PlaylistCommand::kPlayAll;
    // Paste adds as a drop adds; Cut takes the entry out as Delete does; Copy only reads.
    case ID_EDIT_PASTE: return PlaylistCommand::kDrop;
    case ID_EDIT_CUT: return PlaylistCommand::kDelete;
    case ID_EDIT_COPY: return PlaylistCommand::kRead;
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO: return PlaylistCommand::kUndo;
    // Keep Sorted counts as a reorder along with the moves, so it is refused while long work runs.
    case ID_LIST_KEEP_SORTED:
    case ID_LIST_MOVE_UP:
    case ID_LIST_MOVE_DOWN:
    case ID_LIST_SORT:
    case ID_LIST_SHUFFLE: return PlaylistCommand::kReorder;
  }
  // Ids that are not the playlist's give no command, so the busy rule does not apply to them.
  return std::nullopt;
}

}  // namespace orvelle
