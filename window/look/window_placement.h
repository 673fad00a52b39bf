// Where the main window stood when it last ended, kept for the user in the program's
// settings: its restored rectangle and whether it was maximised.
#pragma once

#include <windows.h>

namespace orvelle {

// Keeps the window's restored rectangle (also while it is maximised or minimised), whether it
// is maximised and the DPI its size is in, for the next start.
void SaveWindowPlacement(HWND window);
// Puts the window, not yet shown, where it last stood: never smaller than it is now, which is
// its smallest size, and onto the nearest monitor's work area when the monitor it stood on is
// gone; the size kept at one DPI comes back at the DPI of the monitor it comes back on, the
// same on the screen, start after start. A window that was maximised shows maximised; otherwise it is left for its owner to
// show. When nothing readable was kept (the first start), the window is centred on the monitor
// the mouse is on. True when it showed it maximised.
bool RestoreWindowPlacement(HWND window);

}  // namespace orvelle
