// Files and folders dropped on the window, and the paths the program was started with, which
// it takes as one such drop once the window shows.
#include "orvelle_dlg.h"

#include <utility>

#include "command_failures.h"
#include "drop_contents.h"
#include "framework/dropped_files.h"
#include "framework/wait_cursor.h"
#include "playlist_box.h"
#include "user_messages.h"

void COrvelleDlg::OnDropFiles(HDROP drop) {
  // While a message box or dialog is open the window is disabled: what it was asked stays
  // the question, and no drop runs in that box's loop.
  if (!IsWindowEnabled()) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  AddDropped(afx::DroppedFiles(drop));
}

LRESULT COrvelleDlg::OnOpenStartPaths(WPARAM, LPARAM) {
  AddDropped(std::exchange(m_pathsToOpen, {}));
  return 0;
}

void COrvelleDlg::AddDropped(const std::vector<std::wstring>& paths) {
  orvelle::DropContents contents;
  const orvelle::Outcome outcome = orvelle::WithinMemory([&] {
    CWaitCursor wait;
    contents = orvelle::ReadDropContents(paths);
    orvelle::PlaylistBox(m_playlist).AddAll(std::move(contents.entries));
    return orvelle::Outcome::Success();
  });
  if (!outcome) {
    orvelle::ReportFailure(orvelle::NotAddedMessage(outcome));
    return;
  }
  const std::wstring notRead =
      orvelle::DropNotReadMessage(contents.unreadableFiles, contents.unlistedFolders);
  if (!notRead.empty()) orvelle::ReportFailure(notRead);
}
