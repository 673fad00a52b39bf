// What only a window's own thread can read: menus and icons cannot be read across processes
// (GetSystemMenu fails, WM_GETICON answers 0), so the window probe (window_probe.h), which a
// message hook loads into that thread, reads them there.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/driver/menus.h"

namespace orvelle::e2e {

std::vector<MenuItem> SystemMenuOf(HWND window);
std::vector<MenuItem> MenuBarOf(HWND window);
struct WindowIcons {
  uintptr_t big = 0, small = 0;  // WM_GETICON
  uintptr_t drag = 0;            // WM_QUERYDRAGICON
  uintptr_t resource = 0;        // LoadIcon of the program's icon resource asked about
};
WindowIcons IconsOf(HWND window, int iconResourceId);
// The widths in pixels of the icons a window shows (see kAskIconSizes), 0 for none.
struct IconSizes {
  int big = 0, small = 0;  // WM_GETICON
  int image = 0;           // STM_GETICON, of an icon control
};
IconSizes IconSizesOf(HWND window);
// Tells `window` that it is now on a monitor of `dpi`, suggesting `rect` (see kAskDpiChange).
void ChangeDpiOf(HWND window, int dpi, const RECT& suggested);
// The GetErrorMode flags of the window's process.
unsigned ErrorModeOf(HWND window);
// The font a window gives for WM_GETFONT: its height (lfHeight) and face.
struct WindowFont {
  int height = 0;
  std::string face;
};
WindowFont DialogFontOf(HWND window);
// The current folder of the window's process, in UTF-8.
std::string CurrentFolderOf(HWND window);

}  // namespace orvelle::e2e
