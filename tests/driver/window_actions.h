// What a user does to a window: clicks, commands and keys. All are posted: the program may
// answer with a modal box, which would block a sent message until the box closes.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "tests/driver/program.h"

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

// Brings `window` to the front and types `keys` on the keyboard, as a person does: one
// key after another through the system's input (SendInput), each pressed and let go, while
// the keys in `held` (VK_MENU for Alt, VK_SHIFT, ...) stay down around them.
void TypeOnKeyboard(HWND window, std::initializer_list<WORD> keys,
                    std::initializer_list<WORD> held = {});

// The mouse moved to the point of `window`'s client area through the system's input
// (SendInput), as a person's hand moves it, its button as `buttons` say (MOUSEEVENTF_LEFTDOWN,
// ...; 0 for a move alone).
void MouseInput(HWND window, POINT point, DWORD buttons = 0);

// A popup menu ("#32768") of the program, such as its system menu opened by Alt+Space. While
// it is open, keys pressed on the window go to the menu.
HWND WaitForMenuPopup(const Program& program, Duration timeout = kWait);
// Closes the menu opened from the menu bar of `window` as a person does, with Esc: once for
// the popup, and once more only while the menu bar is still lit (a second Esc once it is not
// would be the window's own Cancel).
void CloseMenu(HWND window, HWND popup);

}  // namespace orvelle::e2e
