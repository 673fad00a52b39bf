// CWnd: a window the program talks to, by its handle. It never owns the window.
#pragma once

#include <windows.h>

#include <string>

#include "menu.h"

class CWnd {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  virtual ~CWnd() = default;

  HWND GetSafeHwnd() const { return m_hWnd; }
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
  }
  BOOL ShowWindow(int command) const { return ::ShowWindow(m_hWnd, command); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
  std::string GetWindowText() const;
  // The window's system menu; an empty CMenu when it has none.
  CMenu GetSystemMenu(BOOL revert = FALSE) const { return CMenu(::GetSystemMenu(m_hWnd, revert)); }

  // From inside a message handler: hand the message on to the default processing,
  // which runs once the handler returns.
  LRESULT Default() {
    m_passToDefault = true;
    return 0;
  }

  HWND m_hWnd = nullptr;

 protected:
  bool m_passToDefault = false;
};
