// CFileDialog: the platform's open or save dialog for one file.
#pragma once

#include <string>

#include "wnd.h"

class CFileDialog {
 public:
  // The filter holds pairs of a display text and a pattern, each followed by '|'.
  explicit CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension = nullptr,
                       const wchar_t* fileName = nullptr, DWORD flags = 0,
                       const wchar_t* filter = nullptr, CWnd* parent = nullptr);

  // IDOK when the user chose a file, IDCANCEL otherwise.
  INT_PTR DoModal();
  // The chosen file's full path.
  std::wstring GetPathName() const { return m_pathName; }

 private:
  BOOL m_open;
  std::wstring m_defaultExtension;
  std::wstring m_initialName;
  DWORD m_flags;
  std::wstring m_filter;  // with '\0' for every '|', as the platform takes it
  CWnd* m_pParent;
  std::wstring m_pathName;
};
