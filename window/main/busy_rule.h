// What the window refuses while its long work runs. Every command on the playlist, whether a
// user gives it in the window or a script through the automation object, is one of these; one
// rule says which of them wait.
#pragma once

#include <windows.h>

#include <optional>

namespace orvelle {

enum class PlaylistCommand {
  kRead,  // a look at the list: its count, an entry, the selection, Copy
  kSelect,
  kAdd,  // Browse, or a script's Add
  kDelete,  // Delete, Cut
  kClear,
  kOpen,
  kSave,
  kImport,
  kExport,
  kDrop,  // a drop, the paths the program was started with, Paste, a script's AddFrom
  kPlay,
  kPlayAll,
  kRemoveMissing,
  kRemoveDuplicates,
  kFindMoved,
  kReorder,  // Keep Sorted, Move Up or Down, Sort, Shuffle, or a script's Move, Sorted, ...
  kUndo,  // Undo or Redo, from the Edit menu, its keys or a script
  kShow,  // the window shown or hidden: not the list at all
};

// Whether the command changes the list: while long work runs, it is refused. Saving,
// exporting and playing read the list, which changes only once the work has ended, on the
// window's thread: they go on.
bool ChangesTheList(PlaylistCommand command);

// Whether the command waits while long work runs: those that change the list, and, while the
// work has the list alone (a file read into it, its entries going in a piece at a time), every
// one that uses the list.
bool WaitsWhileBusy(PlaylistCommand command, bool workAlone);

// The command a WM_COMMAND to the main window gives (a button, a menu item, an accelerator,
// the list's keys), when it is one of the playlist's.
std::optional<PlaylistCommand> CommandOf(WPARAM wParam);

}  // namespace orvelle
