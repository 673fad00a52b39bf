// CFolderPickerDialog: the platform's dialog for choosing one folder (the file dialog in its
// folder-picking mode).
#pragma once

#include <windows.h>

#include <string>

#include "wnd.h"

class CFolderPickerDialog {
 public:
  explicit CFolderPickerDialog(const wchar_t* title = nullptr, CWnd* parent = nullptr);

  // IDOK when the user chose a folder of the file system, IDCANCEL otherwise (also when the
  // dialog could not be shown).
  INT_PTR DoModal();
  // The chosen folder's full path.
  const std::wstring& GetPathName() const { return m_pathName; }

 private:
  std::wstring m_title;
  CWnd* m_pParent;
  std::wstring m_pathName;
};
