/*
 * Brings up the MP3 file dialog by posting the button's click to the main window, then polls the
 * process's top-level windows for it. The handle found goes to ChooseInFileDialog, which fills in
 * the path and confirms.
 */
#include "window_user.h"

#include <stdexcept>

#include "res/resource.h"
#include "tests/driver/file_dialogs.h"
#include "tests/support/top_level_windows.h"

namespace orvelle::automation_test {

// The click is posted, not sent: a handler that runs a modal dialog would hold a sent message
// until that dialog closed.
HWND BrowseForMp3(const Process& copy, HWND mainWindow) {
  ::PostMessageW(mainWindow, WM_COMMAND, MAKEWPARAM(IDC_BROWSE_MP3, BN_CLICKED),
                 LPARAM(::GetDlgItem(mainWindow, IDC_BROWSE_MP3)));
  HWND dialog = nullptr;
  WaitUntil([&] {
    for (HWND window : test::TopLevelWindowsOf(copy.Id()))
      if (::IsWindowVisible(window) && e2e::IsFileDialog(window)) dialog = window;
    return dialog != nullptr;
  });
  if (!dialog) throw std::runtime_error("no file dialog came up for Browse for MP3");
  return dialog;
}

void ChooseInFileDialog(HWND dialog, const std::string& path) {
  const e2e::FileDialogWindow files(dialog);
  files.TypeFileName(path);
  files.Ok();
}

}  // namespace orvelle::automation_test
