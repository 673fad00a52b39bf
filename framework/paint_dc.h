// CPaintDC: painting a window, from BeginPaint to EndPaint.
#pragma once

#include "wnd.h"

class CPaintDC {
 public:
  explicit CPaintDC(CWnd* window) : window_(window->m_hWnd), m_hDC(::BeginPaint(window_, &m_ps)) {}
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;
  ~CPaintDC() { ::EndPaint(window_, &m_ps); }

  HDC GetSafeHdc() const { return m_hDC; }
  BOOL DrawIcon(int x, int y, HICON icon) const { return ::DrawIcon(m_hDC, x, y, icon); }

 private:
  HWND window_;
  PAINTSTRUCT m_ps{};

 public:
  HDC m_hDC;
};
