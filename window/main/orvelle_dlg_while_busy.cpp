// The main window while its long work runs: the worker's messages reach the work, and the
// commands that would change the list under it are refused with a word why.
#include "orvelle_dlg.h"

#include <iterator>

#include "command_failures.h"
#include "res/resource.h"
#include "user_messages.h"

namespace {

// Buttons and menu commands that change the list. Saving, exporting and playing read it, and
// the list changes only once the work has ended, on this thread: they go on.
constexpr UINT kChangingCommands[] = {IDC_BROWSE_MP3, IDC_DELETE_SELECTED, IDC_CLEAR_LIST,
                                      ID_FILE_OPEN_LIST, ID_FILE_IMPORT_M3U,
                                      ID_LIST_REMOVE_MISSING, ID_LIST_REMOVE_DUPLICATES,
                                      ID_LIST_FIND_MOVED};

bool ChangesTheList(UINT message, WPARAM wParam) {
  if (message != WM_COMMAND) return false;
  // The list's Delete key is "Delete Selected MP3s".
  if (LOWORD(wParam) == IDC_PLAYLIST && HIWORD(wParam) == CPlaylistListBox::kDeletePressed)
    return true;
  // Clicks and menus come with 0 in the high word, accelerators with 1.
  if (HIWORD(wParam) > 1) return false;
  for (UINT command : kChangingCommands)
    if (LOWORD(wParam) == command) return true;
  return false;
}

}  // namespace

bool COrvelleDlg::RefusedWhileBusy(UINT message, WPARAM wParam) {
  if (!m_longWork.Busy() || !ChangesTheList(message, wParam)) return false;
  orvelle::ReportFailure(orvelle::kBusyMessage);
  return true;
}

LRESULT COrvelleDlg::OnLongWorkProgress(WPARAM, LPARAM) {
  m_longWork.OnProgress();
  return 0;
}

LRESULT COrvelleDlg::OnLongWorkEnded(WPARAM, LPARAM) {
  m_longWork.OnEnded();
  return 0;
}
