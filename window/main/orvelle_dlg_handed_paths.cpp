// Paths a later copy of the program was started with, handed to this window (handed_paths.h):
// taken as one drop, as the paths it was started with are, the window brought to the front.
#include "orvelle_dlg.h"

#include "framework/modal_ui.h"
#include "handed_paths.h"

LRESULT COrvelleDlg::OnCopyData(WPARAM, LPARAM data) {
  if (!m_takesHandedPaths || !data) return FALSE;
  std::optional<std::vector<std::wstring>> paths =
      orvelle::HandedPaths(*reinterpret_cast<const COPYDATASTRUCT*>(data));
  // While it shows a message or a dialog it takes no drop: the new copy opens them itself.
  if (!paths || afx::ModalUiOpen() || !::IsWindowVisible(m_hWnd)) return FALSE;
  // Taken once this message is answered: what the drop says must not hold the other copy.
  const bool posted = !m_pathsToOpen.empty();
  m_pathsToOpen.insert(m_pathsToOpen.end(), paths->begin(), paths->end());
  if (!posted) PostMessage(kOpenStartPaths);
  if (::IsIconic(m_hWnd)) ShowWindow(SW_RESTORE);
  ::SetForegroundWindow(m_hWnd);
  return TRUE;
}
