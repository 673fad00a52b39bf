#include "dialog.h"

#include <utility>

#include "win_app.h"

void DDX_Control(CDataExchange* pDX, int controlId, CWnd& control) {
  if (!control.m_hWnd) control.m_hWnd = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, controlId);
}

INT_PTR CDialog::DoModal() {
  CWnd* mainWindow = AfxGetMainWnd();
  HWND owner = mainWindow && mainWindow != this ? mainWindow->m_hWnd : nullptr;
  return ::DialogBoxParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_templateId), owner,
                           &CDialog::DialogProc, LPARAM(this));
}

BOOL CDialog::OnInitDialog() {
  CDataExchange exchange(this);
  DoDataExchange(&exchange);
  return TRUE;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    ::SetWindowLongPtrW(window, DWLP_USER, LONG_PTR(dialog));
    dialog->m_hWnd = window;
    return dialog->OnInitDialog();
  }
  auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
  if (!dialog) return FALSE;
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, DWLP_USER, 0);
    dialog->m_hWnd = nullptr;
    return FALSE;
  }
  return dialog->HandleMessage(message, wParam, lParam);
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A handler may run a nested message loop (a message box) whose messages ask for the
  // default processing too; each message keeps its own answer.
  const bool outerPassToDefault = std::exchange(m_passToDefault, false);
  LRESULT result = 0;
  bool handled = OnWndMsg(message, wParam, lParam, result);
  if (!handled && message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case IDOK: OnOK(); handled = true; break;
      case IDCANCEL: OnCancel(); handled = true; break;
    }
  }
  const bool passToDefault = std::exchange(m_passToDefault, outerPassToDefault);
  if (!handled || passToDefault) return FALSE;
  // WM_QUERYDRAGICON gives its result as the procedure's own; the rest through DWLP_MSGRESULT.
  if (message == WM_QUERYDRAGICON) return INT_PTR(result);
  if (m_hWnd) ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, LONG_PTR(result));
  return TRUE;
}
