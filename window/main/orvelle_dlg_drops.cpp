// Files and folders dropped on the window, and the paths the program was started with, which
// it takes as one such drop once the window shows. In the list's own order, a drop onto the
// list goes in where it falls, a line showing where while Explorer's drag is over it. What they name is read as long work, off
// the window's thread; the entries go into the list once it is all read (see StartDrop).
#include "orvelle_dlg.h"

#include <utility>

#include "command_failures.h"
#include "framework/dropped_files.h"
#include "framework/modal_ui.h"
#include "window/list/entry_drag.h"
#include "user_messages.h"

void COrvelleDlg::OnDropFiles(HDROP drop) {
  // While a message box or dialog is open the window is disabled: what it was asked stays
  // the question, and no drop runs in that box's loop.
  if (!IsWindowEnabled()) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  AddDropped(afx::DroppedFiles(drop), DropPlace(drop));
}

int COrvelleDlg::DropPlace(HDROP drop) const {
  if (m_playlist.KeepsSorted()) return -1;
  POINT point{};
  ::DragQueryPoint(drop, &point);
  ::MapWindowPoints(m_hWnd, m_playlist.m_hWnd, &point, 1);
  RECT client{};
  ::GetClientRect(m_playlist.m_hWnd, &client);
  return ::PtInRect(&client, point) ? orvelle::PlaceAtPoint(m_playlist, point) : -1;
}

void COrvelleDlg::TakeFileDragsOnTheList() {
  // Without OLE's drag and drop, files dropped on the list still come as WM_DROPFILES.
  m_listDropTarget.Register(
      m_playlist.m_hWnd, m_hWnd,
      {[this] { return bool(IsWindowEnabled()); },
       [this](POINT point) { m_playlist.ShowFilesOver(point); },
       [this] { m_playlist.HideFilesOver(); },
       [this](std::vector<std::wstring> paths, POINT point) {
         AddDropped(paths, m_playlist.KeepsSorted() ? -1 : orvelle::PlaceAtPoint(m_playlist, point));
       }});
}

LRESULT COrvelleDlg::OnFilesDroppedOnTheList(WPARAM, LPARAM) {
  m_listDropTarget.Deliver();
  return 0;
}

namespace {

// How often paths handed over while the window could not take them look again, in milliseconds.
constexpr UINT kPathsLookAgain = 200;

}  // namespace

void CALLBACK COrvelleDlg::LookAgainAtPaths(HWND window, UINT, UINT_PTR timer, DWORD) {
  ::KillTimer(window, timer);
  ::PostMessageW(window, kOpenStartPaths, 0, 0);
}

LRESULT COrvelleDlg::OnOpenStartPaths(WPARAM, LPARAM) {
  // Paths handed over twice before the first post came are all taken at the first.
  if (m_pathsToOpen.empty()) return 0;
  // The copy that handed them over has ended: while long work runs, or a message waits for the
  // user, they wait too, and go in once the window can take them.
  if (m_longWork.Busy() || afx::ModalUiOpen()) {
    ::SetTimer(m_hWnd, reinterpret_cast<UINT_PTR>(&m_pathsToOpen), kPathsLookAgain, &LookAgainAtPaths);
    return 0;
  }
  AddDropped(std::exchange(m_pathsToOpen, {}));
  return 0;
}

void COrvelleDlg::AddDropped(const std::vector<std::wstring>& paths, int place,
                             const std::wstring& stepName) {
  if (m_longWork.Busy()) {
    orvelle::ReportFailure(orvelle::kBusyMessage);
    return;
  }
  const orvelle::Outcome started = StartDrop(
      paths, [](const orvelle::Outcome& outcome, size_t, const orvelle::DropContents& contents) {
        if (!outcome) {
          orvelle::ReportFailure(orvelle::NotAddedMessage(outcome));
          return;
        }
        const std::wstring notRead =
            orvelle::DropNotReadMessage(contents.unreadableFiles, contents.unlistedFolders);
        if (!notRead.empty()) orvelle::ReportFailure(notRead);
      }, place, stepName);
  if (!started) orvelle::ReportFailure(orvelle::NotAddedMessage(started));
}

void COrvelleDlg::EndNow() {
  m_longWork.Stop();
  m_workingList.EndNormally();
  EndDialog(IDCANCEL);
}
