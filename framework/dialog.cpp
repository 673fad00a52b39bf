/*
 * Runs a modal dialog and turns its messages into calls on the CDialog object. DoModal passes
 * `this` as the creation parameter; WM_INITDIALOG stores it in DWLP_USER, and from then until
 * WM_NCDESTROY DialogProc finds the object there. HandleMessage offers a message to OnWndMsg
 * first, and only an unhandled click of IDOK or IDCANCEL reaches OnOK or OnCancel.
 */
#include "dialog.h"

#include <optional>

#include "accelerator_hook.h"
#include "message_font_template.h"
#include "win_app.h"

void DDX_Control(CDataExchange* pDX, int controlId, CWnd& control) {
  // A control already bound is skipped, so DoDataExchange can run again without subclassing it
  // twice.
  if (!control.m_hWnd) control.SubclassDlgItem(UINT(controlId), pDX->m_pDlgWnd);
}

void CDialog::LoadAccelTable(UINT tableId) {
  m_hAccelTable = ::LoadAcceleratorsW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(tableId));
}

INT_PTR CDialog::DoModal() {
  std::optional<afx::AcceleratorHook> keys;
  if (m_hAccelTable) keys.emplace(m_hAccelTable, *this);
  CWnd* mainWindow = AfxGetMainWnd();
  HWND owner = mainWindow && mainWindow != this ? mainWindow->m_hWnd : nullptr;
  const std::vector<BYTE> inMessageFont = afx::TemplateInMessageFont(AfxGetInstanceHandle(), m_templateId);
  if (!inMessageFont.empty())
    return ::DialogBoxIndirectParamW(AfxGetInstanceHandle(),
                                     reinterpret_cast<const DLGTEMPLATE*>(inMessageFont.data()),
                                     owner, &CDialog::DialogProc, LPARAM(this));
  return ::DialogBoxParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_templateId), owner,
                           &CDialog::DialogProc, LPARAM(this));
}

BOOL CDialog::OnInitDialog() {
  CDataExchange exchange(this);
  DoDataExchange(&exchange);
  return TRUE;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A C++ exception must not unwind into the system code that called this procedure, so it stops
  // here.
  try {
    if (message == WM_INITDIALOG) {
      auto* dialog = reinterpret_cast<CDialog*>(lParam);
      ::SetWindowLongPtrW(window, DWLP_USER, LONG_PTR(dialog));
      dialog->m_hWnd = window;
      return dialog->OnInitDialog();
    }
    auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no object yet and get the
    // default handling.
    if (!dialog) return FALSE;
    if (message == WM_NCDESTROY) {
      ::SetWindowLongPtrW(window, DWLP_USER, 0);
      dialog->m_hWnd = nullptr;
      return FALSE;
    }
    return dialog->HandleMessage(message, wParam, lParam);
  } catch (...) {
    const LRESULT result = AfxProcessWndProcException(window, message, wParam, lParam);
    // A dialog that could not be set up does not show: DoModal gives -1.
    if (message == WM_INITDIALOG) ::EndDialog(window, -1);
    ::SetWindowLongPtrW(window, DWLP_MSGRESULT, LONG_PTR(result));
    return TRUE;
  }
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  const bool handled = HandledHere([&] {
    if (OnWndMsg(message, wParam, lParam, result)) return true;
    // Escape arrives here too, as IDCANCEL with BN_CLICKED, even when the template has no such
    // button.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    switch (LOWORD(wParam)) {
      case IDOK: OnOK(); return true;
      case IDCANCEL: OnCancel(); return true;
    }
    return false;
  });
  if (!handled) return FALSE;
  // WM_QUERYDRAGICON gives its result as the procedure's own; the rest through DWLP_MSGRESULT.
  if (message == WM_QUERYDRAGICON) return INT_PTR(result);
  // The handler may have destroyed the window, in which case WM_NCDESTROY has already cleared
  // m_hWnd.
  if (m_hWnd) ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, LONG_PTR(result));
  return TRUE;
}
