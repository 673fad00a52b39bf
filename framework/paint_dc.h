// CPaintDC: painting a window, from BeginPaint to EndPaint.
#pragma once

#include "wnd.h"

class CPaintDC {
 public:
  explicit CPaintDC(CWnd* window) : m_hWnd(window->m_hWnd), m_hDC(::BeginPaint(m_hWnd, &m_ps)) {}
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;
  ~CPaintDC() { ::EndPaint(m_hWnd, &m_ps); }

  HDC GetSafeHdc() const { return m_hDC; }
  BOOL DrawIcon(int x, int y, HICON icon) const { return ::DrawIcon(m_hDC, x, y, icon); }

 private:
  // Declaration order matters: members are initialised in it, so m_hWnd and the zeroed m_ps must
  // come before m_hDC, whose BeginPaint call fills m_ps.
  HWND m_hWnd;
  PAINTSTRUCT m_ps{};
  HDC m_hDC;
};
