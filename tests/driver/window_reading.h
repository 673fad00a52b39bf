// What a window of another process shows. All these read across processes; text goes
// through the wide messages and comes back as UTF-8, whatever its script.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/driver/waiting.h"

namespace orvelle::e2e {

std::string WindowText(HWND window);
std::string ClassName(HWND window);
DWORD Style(HWND window);
DWORD ExStyle(HWND window);
int ControlId(HWND control);
HWND Owner(HWND window);
bool Exists(HWND window);
bool IsShown(HWND window);
// The control with this id anywhere inside `dialog`; fails if there is none.
HWND Control(HWND dialog, int id);
HWND FindControl(HWND dialog, int id);  // null when there is none
// The direct children in Z order, which for a dialog is creation and tab order.
std::vector<HWND> Children(HWND window);
// The window that has the keyboard focus in `window`'s thread, or null.
HWND Focus(HWND window);
// `window`'s rectangle in the client coordinates of `dialog`.
RECT RectIn(HWND dialog, HWND window);
RECT ClientRect(HWND window);
void WaitUntilGone(HWND window, const std::string& what, Duration timeout = kWait);

}  // namespace orvelle::e2e
