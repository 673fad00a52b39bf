// The Edit menu: Cut, Copy and Paste through the clipboard. Paste adds what the clipboard
// holds as a drop of it adds: the files and folders copied in Explorer, or the paths of
// copied text, one a line. Copy puts the selected entry's path there as text and as a file
// Explorer pastes; Cut copies it and takes it out of the list, as Delete does. Cut puts no
// "move" on the clipboard: the entry leaves the list, and the file stays where it is.
#include "orvelle_dlg.h"

#include "command_failures.h"
#include "framework/clipboard.h"
#include "playlist/pasted_paths.h"
#include "res/resource.h"
#include "user_messages.h"

void COrvelleDlg::ShowEditMenuState() {
  const HMENU menu = ::GetMenu(m_hWnd);
  if (!menu) return;
  const auto enable = [menu](UINT id, bool can) {
    ::EnableMenuItem(menu, id, MF_BYCOMMAND | (can ? MF_ENABLED : MF_GRAYED));
  };
  const bool selected = Playlist().Selected() != LB_ERR;
  enable(ID_EDIT_CUT, selected);
  enable(ID_EDIT_COPY, selected);
  enable(ID_EDIT_PASTE, afx::ClipboardHoldsFilesOrText());
}

bool COrvelleDlg::CopySelected() {
  const orvelle::PlaylistBox playlist = Playlist();
  if (playlist.Selected() == LB_ERR) return false;
  const DWORD failed = afx::PutPathsOnClipboard(m_hWnd, {playlist.Text(playlist.Selected())});
  if (failed == ERROR_SUCCESS) return true;
  orvelle::ReportFailure(orvelle::kNotCopiedMessage +
                         orvelle::ReasonText(orvelle::SystemFailure(failed)));
  return false;
}

void COrvelleDlg::OnCopy() { CopySelected(); }

void COrvelleDlg::OnCut() {
  if (CopySelected()) RemoveEntry(Playlist().Selected(), orvelle::kCutStep);
}

void COrvelleDlg::OnPaste() {
  afx::ClipboardContent content;
  const DWORD failed = afx::ReadClipboard(m_hWnd, content);
  if (failed != ERROR_SUCCESS) {
    orvelle::ReportFailure(orvelle::kNotPastedMessage +
                           orvelle::ReasonText(orvelle::SystemFailure(failed)));
    return;
  }
  std::vector<std::wstring> paths =
      content.files.empty() ? orvelle::PathsInText(content.text) : std::move(content.files);
  if (paths.empty()) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  AddDropped(paths, -1, orvelle::kPasteStep);
}
