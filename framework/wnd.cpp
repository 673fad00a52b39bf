#include "wnd.h"

#include <shellapi.h>

namespace {

// Where a subclassed window keeps its CWnd.
constexpr wchar_t kWndProperty[] = L"AfxWnd";

}  // namespace

CWnd::~CWnd() { UnsubclassWindow(); }

void CWnd::DragAcceptFiles(BOOL accept) const { ::DragAcceptFiles(m_hWnd, accept); }

BOOL CWnd::SubclassWindow(HWND window) {
  if (!window || m_pfnSuper || ::GetPropW(window, kWndProperty)) return FALSE;
  if (!::SetPropW(window, kWndProperty, this)) return FALSE;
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
  ::RemovePropW(m_hWnd, kWndProperty);
  m_pfnSuper = nullptr;
  return std::exchange(m_hWnd, nullptr);
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<CWnd*>(::GetPropW(window, kWndProperty));
  if (!self) return ::DefWindowProcW(window, message, wParam, lParam);
  const WNDPROC super = self->m_pfnSuper;
  if (message == WM_NCDESTROY) {
    self->UnsubclassWindow();
    return ::CallWindowProcW(super, window, message, wParam, lParam);
  }
  LRESULT result = 0;
  if (self->HandledHere([&] { return self->OnWndMsg(message, wParam, lParam, result); }))
    return result;
  return ::CallWindowProcW(super, window, message, wParam, lParam);
}
