// The main window as its frame is resized: the list grows with it both ways, the four list
// buttons stay beside the list on the right, "&Close" stays in the bottom right corner, and
// the banner and the label stay in the top left. The template's layout is the smallest.
#include "orvelle_dlg.h"

#include <utility>

#include "framework/dpi.h"
#include "handed_paths.h"
#include "res/resource.h"
#include "window/look/window_placement.h"

void COrvelleDlg::SetUpResizing() {
  m_layout.Capture(m_hWnd, {
                               {IDC_PLAYLIST, DialogLayout::kGrow},
                               {IDC_BROWSE_MP3, DialogLayout::kMoveRight},
                               {IDC_DELETE_SELECTED, DialogLayout::kMoveRight},
                               {IDC_CLEAR_LIST, DialogLayout::kMoveRight},
                               {IDC_PLAY_SELECTED, DialogLayout::kMoveRight},
                               {IDOK, DialogLayout::kMoveRightAndDown},
                               {IDC_STATUS_BAR, DialogLayout::kMoveDown | DialogLayout::kRight},
                           });
  afx::LeaveDpiLayoutToTheDialog(m_hWnd);
  // The place it had last: the resize that brings it there arranges the controls.
  m_reMaximise = orvelle::RestoreWindowPlacement(m_hWnd);
}

void COrvelleDlg::OnGetMinMaxInfo(MINMAXINFO* limits) { m_layout.LimitTracking(limits); }

// Wine's modal dialog loop shows the window with SW_SHOWNORMAL once its queue first runs dry,
// which restores a window maximised in OnInitDialog; nothing but a system command (the title
// bar's buttons, the system menu) restores it otherwise before then. Maximised once more.
void COrvelleDlg::OnSize(UINT type, int, int) {
  if (type == SIZE_RESTORED && std::exchange(m_reMaximise, false) && ::IsWindowVisible(m_hWnd))
    PostMessage(kMaximiseAgain);
  if (type != SIZE_MINIMIZED) {
    m_layout.Arrange();
    m_statusBar.Arrange();
  }
}

LRESULT COrvelleDlg::OnMaximiseAgain(WPARAM, LPARAM) {
  // Hidden meanwhile by a client of automation: it stays hidden.
  if (::IsWindowVisible(m_hWnd)) ShowWindow(SW_MAXIMIZE);
  return 0;
}

void COrvelleDlg::OnDestroy() {
  // However the window ends, nothing of its long work outlives it.
  m_longWork.Stop();
  m_listDropTarget.Revoke();
  m_tracks.Stop();
  orvelle::PathTaker::Unmark(m_hWnd);
  orvelle::SaveWindowPlacement(m_hWnd);
  Default();
}
