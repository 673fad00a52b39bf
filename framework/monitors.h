// Where on the monitors a window may stand.
#pragma once

#include <windows.h>

namespace afx {

// The offset of workspace coordinates (those of GetWindowPlacement, from the primary
// monitor's work area) from screen coordinates (from its top left corner).
POINT WorkspaceOrigin();

// Moves `rect` (screen coordinates) into the nearest monitor's work area when no monitor
// shows any of it; as much of it as fits when it is larger than that.
void KeepOnAMonitor(RECT& rect);

// Moves the window to the middle of the work area of the monitor the mouse is on (the one the
// user looks at), keeping its size; as much of it as fits when it is larger.
void CentreOnTheMousesMonitor(HWND window);

}  // namespace afx
