// Files and folders dropped on a window from Explorer, delivered as the system delivers them
// (see kAskDrop in window_probe.h): the drop's code path in the program is its own.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace orvelle::e2e {

// Drops the paths (UTF-8) on `target`, a window or a control of the program, and waits until
// the window has handled the drop (or, where that shows a box, until the box runs). The window
// that took the drop: the target or its nearest parent that accepts files; null when none does
// and the system refuses the drop.
HWND DropFiles(HWND target, const std::vector<std::string>& paths);
// The same, dropped at the height `y` in the target's client area, half-way across it.
HWND DropFilesAt(HWND target, int y, const std::vector<std::string>& paths);

}  // namespace orvelle::e2e
