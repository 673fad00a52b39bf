// CFolderPickerDialog: the platform's dialog for choosing one folder (the file dialog in its
// folder-picking mode).
#pragma once

#include <windows.h>

#include <string>

#include "wnd.h"

class CFolderPickerDialog {
 public:
  explicit CFolderPickerDialog(const wchar_t* title = nullptr, CWnd* parent = nullptr);

  // IDOK when the user chose a folder of the file system, IDCANCEL when they cancelled, -1
  // when the dialog could not be shown or its choice not read (see GetFailure).
  INT_PTR DoModal();
  // The chosen folder's full path.
  const std::wstring& GetPathName() const { return m_pathName; }
  // Why DoModal gave -1.
  HRESULT GetFailure() const { return m_failure; }

 private:
  // The dialog made, shown and read: S_OK with the folder chosen, or why not.
  HRESULT Show();

  std::wstring m_title;
  CWnd* m_pParent;
  std::wstring m_pathName;
  HRESULT m_failure = S_OK;
};
