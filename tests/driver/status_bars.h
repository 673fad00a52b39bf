// A status bar of another program: the text of each of its parts. SB_GETTEXT is not carried
// across processes as WM_GETTEXT is, so the text is read through a buffer in the program's
// own memory.
#pragma once

#include <windows.h>

#include <string>

namespace orvelle::e2e {

// The part's text, in UTF-8.
std::string StatusBarText(HWND statusBar, int part);
// How many parts it has.
int StatusBarParts(HWND statusBar);

}  // namespace orvelle::e2e
