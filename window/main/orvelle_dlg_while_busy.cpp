// The main window while its long work runs: the worker's messages reach the work, and the
// commands that may not run under it wait (see busy_rule.h), refused with a word why. Work that
// has the list alone (a playlist file read into it) is, until its progress window shows, what
// a command done at once was: a command given meanwhile (a Save typed right after an Open)
// runs once the work is done.
#include "orvelle_dlg.h"

#include <utility>

#include "busy_rule.h"
#include "command_failures.h"
#include "user_messages.h"

bool COrvelleDlg::WaitedWhileBusy(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_COMMAND) return false;
  if (!m_longWork.Busy()) return false;
  const std::optional<orvelle::PlaylistCommand> command = orvelle::CommandOf(wParam);
  if (!command || !orvelle::WaitsWhileBusy(*command, m_longWork.Alone())) return false;
  if (m_longWork.Alone() && !m_longWork.ProgressShown()) m_commandsWaiting.push_back({wParam, lParam});
  else orvelle::ReportFailure(orvelle::kBusyMessage);
  return true;
}

bool COrvelleDlg::Refuses(orvelle::PlaylistCommand command) const {
  return m_longWork.Busy() && orvelle::WaitsWhileBusy(command, m_longWork.Alone());
}

LRESULT COrvelleDlg::OnLongWorkIdle(WPARAM, LPARAM) {
  if (m_longWork.Busy()) return 0;  // new work started since
  PutBackCancelledUndo();
  // Handed in again in the order they came; one that starts long work of its own makes the
  // rest wait once more.
  for (const auto& [wParam, lParam] : std::exchange(m_commandsWaiting, {}))
    PostMessage(WM_COMMAND, wParam, lParam);
  return 0;
}

LRESULT COrvelleDlg::OnLongWorkProgress(WPARAM, LPARAM) {
  m_longWork.OnProgress();
  return 0;
}

LRESULT COrvelleDlg::OnLongWorkEnded(WPARAM, LPARAM) {
  m_longWork.OnEnded();
  return 0;
}

LRESULT COrvelleDlg::OnLongWorkPiece(WPARAM, LPARAM) {
  m_longWork.OnPiece();
  return 0;
}
