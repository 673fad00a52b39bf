// The scale a window is drawn at, in dots per inch (96 at 100 %), and sizes at that scale.
// The per-monitor functions came with Windows 10 and 8.1; on older systems every window has
// the system's DPI. They are looked up at run time, so that the program still starts there.
#pragma once

#include <windows.h>

namespace afx {

inline constexpr UINT kDefaultDpi = 96;

// The system's DPI: the primary monitor's when the program started, that of the system's
// metrics.
UINT SystemDpi();
// The DPI of the monitor the window is on (GetDpiForWindow), or the system's.
UINT DpiOfWindow(HWND window);
// A length of `pixels` at 100 %, at `dpi`.
inline int ScaledToDpi(int pixels, UINT dpi) { return ::MulDiv(pixels, int(dpi), kDefaultDpi); }
// A system metric (SM_CXSMICON, ...) at `dpi` (GetSystemMetricsForDpi), or the system's
// scaled from the system's DPI.
int SystemMetricAtDpi(int metric, UINT dpi);
// Leaves the sizing of the dialog and the placing of its controls on a DPI change to the
// dialog's own WM_DPICHANGED (SetDialogDpiChangeBehavior, Windows 10 1703 and later): by
// default the dialog manager lays the controls out anew from the template after the program
// placed them, and a window larger than its template loses its layout. Fonts are still made
// anew by the dialog manager.
void LeaveDpiLayoutToTheDialog(HWND dialog);

}  // namespace afx
