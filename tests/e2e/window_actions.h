// What a user does to a window: clicks, commands and keys. All are posted: the program may
// answer with a modal box, which would block a sent message until the box closes.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "tests/e2e/program.h"

namespace orvelle::e2e {

void Click(HWND dialog, int buttonId);         // BM_CLICK on the button
void ChooseCommand(HWND window, int command);  // WM_COMMAND, as a menu item sends it
void ChooseSystemCommand(HWND window, WPARAM value);
void CloseFromTitleBar(HWND window);  // the title bar's close button: SC_CLOSE

enum class Key { Enter, Escape, Space, AltF4, AltSpace, Tab, Up, Down, Delete };
// Posts the key's down and up messages to the control of `window` that has the focus, or to
// `window` itself when the focus is elsewhere (without a window manager the focus may not
// come back after a message box closes).
void PressKey(HWND window, Key key);

// Real key presses, as a keyboard makes them (SendInput): the keys go down in their order and
// come up in the reverse one, so {VK_CONTROL, 'O'} is Ctrl+O. They reach the control with the
// keyboard focus in the foreground window: `window`, a top-level window of the program, is
// brought to the foreground first.
void PressKeysTogether(HWND window, std::initializer_list<WORD> virtualKeys);

// A popup menu ("#32768") of the program, such as its system menu opened by Alt+Space. While
// it is open, keys pressed on the window go to the menu.
HWND WaitForMenuPopup(const Program& program, Duration timeout = kWait);

}  // namespace orvelle::e2e
