// A copy that OLE started runs for its clients: it ends, without asking, once the last object
// is released, or once its client has ended while the window is hidden after a confirmed quit.
#include "orvelle_app.h"

#include "window/orvelle_dlg.h"

namespace {

bool Running(const COrvelleDlg* window) { return window && window->m_hWnd; }

}  // namespace

void COrvelleApp::OnLastObjectReleased() {
  COrvelleDlg* window = MainWindow();
  if (Running(window) && (RunEmbedded() || RunAutomated())) window->EndDialog(IDCANCEL);
}

void COrvelleApp::OnClientEnded() {
  COrvelleDlg* window = MainWindow();
  if (Running(window) && !::IsWindowVisible(window->m_hWnd)) window->EndDialog(IDCANCEL);
}
