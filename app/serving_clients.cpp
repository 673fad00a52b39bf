// A copy that OLE started runs for its clients: it ends, without asking, once the last object
// is released, or once its client has ended while the window is hidden after a confirmed quit.
#include "orvelle_app.h"

#include "window/main/orvelle_dlg.h"

void COrvelleApp::OnLastObjectReleased() {
  COrvelleDlg* window = MainWindow();
  if (window && window->m_hWnd && (RunEmbedded() || RunAutomated())) window->EndNow();
}

// COM may never release the objects of a client that died: they hold the window no more.
void COrvelleApp::OnClientEnded() {
  COrvelleDlg* window = MainWindow();
  if (!window) return;
  window->DetachProxies();
  if (window->m_hWnd && !::IsWindowVisible(window->m_hWnd)) window->EndNow();
}
