// The clipboard as programs that copy files use it: the files copied in Explorer (CF_HDROP)
// and text (CF_UNICODETEXT), read and written by a window of this program.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace afx {

// What the clipboard holds: copied files, or else text (both empty when it holds neither).
struct ClipboardContent {
  std::vector<std::wstring> files;
  std::wstring text;
};

// Whether the clipboard holds files or text, without opening it.
bool ClipboardHoldsFilesOrText();

// Reads the clipboard for `owner`: the system's error code when it could not be opened or
// read, ERROR_SUCCESS otherwise.
DWORD ReadClipboard(HWND owner, ClipboardContent& content);

// Puts `paths` on the clipboard, with `owner` its owner, in place of what it held: as text,
// one a line, and as files that Explorer pastes (a wide DROPFILES block). The system's error
// code when that failed, ERROR_SUCCESS otherwise.
DWORD PutPathsOnClipboard(HWND owner, const std::vector<std::wstring>& paths);

}  // namespace afx
