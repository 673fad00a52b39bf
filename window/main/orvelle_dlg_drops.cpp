// Files and folders dropped on the window, and the paths the program was started with, which
// it takes as one such drop once the window shows. What they name is read as long work, off
// the window's thread; the entries go into the list in one go once it is all read.
#include "orvelle_dlg.h"

#include <memory>
#include <utility>

#include "command_failures.h"
#include "window/commands/drop_contents.h"
#include "framework/dropped_files.h"
#include "framework/wait_cursor.h"
#include "window/list/playlist_box.h"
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
  if (m_longWork.Busy()) {
    orvelle::ReportFailure(orvelle::kBusyMessage);
    return;
  }
  const orvelle::Outcome started = orvelle::WithinMemory([&] {
    auto contents = std::make_shared<orvelle::DropContents>();
    return m_longWork.Start(
        m_hWnd, {orvelle::kAddingMusicCaption, orvelle::kAudioFilesFound},
        [contents, paths](afx::WorkProgress& progress) {
          *contents = orvelle::ReadDropContents(paths, [&](size_t found, const std::wstring& where) {
            return progress.Report(found, where);
          });
          return orvelle::Outcome::Success();
        },
        [this, contents](const orvelle::Outcome& outcome) { AddDropContents(outcome, *contents); });
  });
  if (!started) orvelle::ReportFailure(orvelle::NotAddedMessage(started));
}

void COrvelleDlg::AddDropContents(const orvelle::Outcome& read, orvelle::DropContents& contents) {
  const orvelle::Outcome outcome = !read ? read : orvelle::WithinMemory([&] {
    CWaitCursor wait;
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
