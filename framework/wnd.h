// CWnd: a window the program talks to, by its handle. It never owns the window; one it has
// subclassed sends its messages through OnWndMsg first.
#pragma once

#include <windows.h>

#include <utility>

#include "menu.h"

class CWnd {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  virtual ~CWnd();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
  }
  BOOL ShowWindow(int command) const { return ::ShowWindow(m_hWnd, command); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
  // The window's system menu; an empty CMenu when it has none.
  CMenu GetSystemMenu() const { return CMenu(::GetSystemMenu(m_hWnd, FALSE)); }
  // Files dropped from Explorer arrive as WM_DROPFILES, at this window or at the nearest of
  // its parents that accepts them.
  void DragAcceptFiles(BOOL accept = TRUE) const;

  // From now on the window's messages go through OnWndMsg before its own procedure, until
  // the window is destroyed or UnsubclassWindow; false when the window is subclassed already.
  BOOL SubclassWindow(HWND window);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  // From inside a message handler: the window's own processing of a message, at once, for a
  // handler that has more to do once it is done.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_pfnSuper ? ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam)
                      : ::DefWindowProcW(m_hWnd, message, wParam, lParam);
  }

  // From inside a message handler: hand the message on to the default processing,
  // which runs once the handler returns.
  LRESULT Default() {
    m_passToDefault = true;
    return 0;
  }

  HWND m_hWnd = nullptr;

 protected:
  // The derived class's message map; true when it handled the message.
  virtual bool OnWndMsg(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

  // Runs handle(), which says whether it handled the message, with this message's own
  // Default(): a handler may run a nested message loop (a message box) whose messages ask for
  // the default processing too. True when handled and no default processing is wanted.
  // The outer message's Default() comes back however handle() ends, a throw included.
  template <class Handle>
  bool HandledHere(Handle handle) {
    struct Outer {
      bool& passToDefault;
      const bool outer;
      ~Outer() { passToDefault = outer; }
    } outer{m_passToDefault, std::exchange(m_passToDefault, false)};
    const bool handled = handle();
    return !m_passToDefault && handled;
  }

  bool m_passToDefault = false;
  WNDPROC m_pfnSuper = nullptr;  // the subclassed window's own procedure

 private:
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
