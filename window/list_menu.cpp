// The handlers of the List menu: each asks nothing and changes nothing on an empty list.
#include "orvelle_dlg.h"

#include "command_failures.h"
#include "framework/message_box.h"
#include "framework/wait_cursor.h"
#include "list_commands.h"
#include "playlist_box.h"
#include "user_messages.h"

void COrvelleDlg::OnRemoveDuplicates() {
  const orvelle::PlaylistBox playlist(m_playlist);
  if (playlist.Count() == 0) return;
  size_t removed = 0;
  const orvelle::Outcome outcome = orvelle::WithinMemory([&] {
    CWaitCursor wait;
    removed = orvelle::RemoveDuplicateEntries(playlist);
    return orvelle::Outcome::Success();
  });
  if (!outcome) {
    orvelle::ReportFailure(orvelle::NothingRemovedMessage(outcome));
    return;
  }
  AfxMessageBox(removed == 0 ? std::wstring(orvelle::kNoDuplicatesMessage)
                             : orvelle::DuplicatesRemovedMessage(removed),
                MB_OK | MB_ICONINFORMATION);
}

void COrvelleDlg::OnPlayAll() {
  const orvelle::PlaylistBox playlist(m_playlist);
  if (playlist.Count() == 0) return;
  std::wstring message;
  orvelle::Outcome outcome = orvelle::WithinMemory([&] {
    orvelle::Outcome played;
    message = orvelle::PlayAllFrom(playlist, playlist.Selected(), played);
    return played;
  });
  if (!outcome) orvelle::ReportFailure(message.empty() ? orvelle::ReasonText(outcome) : message);
}
