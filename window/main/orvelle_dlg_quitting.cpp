// Every way of ending the main window asks first; while a client holds an automation
// object, a confirmed quit hides the window instead. A confirmed quit is a normal end: the
// working list becomes the last list, and the next start asks nothing. Long work still running is cancelled and
// waited for before the window ends.
#include "orvelle_dlg.h"

#include "framework/message_box.h"
#include "user_messages.h"

namespace {

bool UserConfirmsQuit() {
  return AfxMessageBox(orvelle::kQuitQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

void COrvelleDlg::OnOK() {
  if (!UserConfirmsQuit() || !QuitAllowed()) return;
  m_longWork.Stop();
  m_workingList.EndNormally();
  CDialog::OnOK();
}

void COrvelleDlg::OnCancel() {
  if (!UserConfirmsQuit() || !QuitAllowed()) return;
  m_longWork.Stop();
  m_workingList.EndNormally();
  CDialog::OnCancel();
}

// The title bar's close button, Alt+F4 and the system menu's Close: asked once, and ended as
// Esc ends it, never handed on to the default processing, which would turn the request into
// the Cancel command and ask again.
void COrvelleDlg::OnClose() { OnCancel(); }

bool COrvelleDlg::QuitAllowed() {
  if (m_attachedProxies > 0) {
    ShowWindow(SW_HIDE);
    return false;
  }
  return true;
}
