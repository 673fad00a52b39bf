// CWaitCursor: the hourglass while a long piece of work runs on the window's thread.
#pragma once

#include <windows.h>

class CWaitCursor {
 public:
  CWaitCursor()
      : m_previous(::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)))) {}
  ~CWaitCursor() { ::SetCursor(m_previous); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  // Both cursors belong to the system or to a window class: shown again, never destroyed.
  HCURSOR m_previous;
};
