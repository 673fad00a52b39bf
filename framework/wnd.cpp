#include "wnd.h"

#include <shellapi.h>

#include <unordered_map>

#include "win_app.h"

namespace {

// The CWnd of each subclassed window. Looked up on every message the window gets, so kept in
// the process: a window property is a call to the server under Wine, many times dearer.
std::unordered_map<HWND, CWnd*>& Subclassed() {
  static std::unordered_map<HWND, CWnd*> windows;
  return windows;
}

}  // namespace

CWnd::~CWnd() { UnsubclassWindow(); }

void CWnd::DragAcceptFiles(BOOL accept) const { ::DragAcceptFiles(m_hWnd, accept); }

BOOL CWnd::SubclassWindow(HWND window) {
  if (!window || m_pfnSuper || !Subclassed().emplace(window, this).second) return FALSE;
  m_hWnd = window;
  m_pfnSuper = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc)));
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  return SubclassWindow(::GetDlgItem(parent->m_hWnd, int(id)));
}

HWND CWnd::UnsubclassWindow() {
  if (!m_pfnSuper) return nullptr;
  ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  Subclassed().erase(m_hWnd);
  m_pfnSuper = nullptr;
  return std::exchange(m_hWnd, nullptr);
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = Subclassed().find(window);
  if (found == Subclassed().end()) return ::DefWindowProcW(window, message, wParam, lParam);
  CWnd* self = found->second;
  const WNDPROC super = self->m_pfnSuper;
  if (message == WM_NCDESTROY) {
    self->UnsubclassWindow();
    return ::CallWindowProcW(super, window, message, wParam, lParam);
  }
  LRESULT result = 0;
  try {
    if (self->HandledHere([&] { return self->OnWndMsg(message, wParam, lParam, result); }))
      return result;
  } catch (...) {
    return AfxProcessWndProcException(window, message, wParam, lParam);
  }
  return ::CallWindowProcW(super, window, message, wParam, lParam);
}
