// CWnd: a window the program talks to, by its handle. It never owns the window.
#pragma once

#include <windows.h>

#include "menu.h"

class CWnd {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  virtual ~CWnd() = default;

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }
  BOOL ShowWindow(int command) const { return ::ShowWindow(m_hWnd, command); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
  // The window's system menu; an empty CMenu when it has none.
  CMenu GetSystemMenu() const { return CMenu(::GetSystemMenu(m_hWnd, FALSE)); }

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
