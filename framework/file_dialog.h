// CFileDialog: the platform's open or save dialog, for one file or, with
// OFN_ALLOWMULTISELECT | OFN_EXPLORER among the flags, for several at once. Choosing several
// shows the system's current dialog (item_open_dialog.h) where it has one.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "wnd.h"

class CFileDialog {
 public:
  // The filter holds pairs of a display text and a pattern, each followed by '|'. Without
  // vistaStyle, choosing several files shows the older dialog, as where there is no other.
  explicit CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension = nullptr,
                       const wchar_t* fileName = nullptr, DWORD flags = 0,
                       const wchar_t* filter = nullptr, CWnd* parent = nullptr,
                       BOOL vistaStyle = TRUE);

  // IDOK when the user chose a file, IDCANCEL when they cancelled, -1 when the dialog could
  // not be shown or its choice not read (see GetFailure).
  INT_PTR DoModal();
  // Why DoModal gave -1.
  HRESULT GetFailure() const { return m_failure; }
  // The chosen file's full path; the first one's, when the user chose several.
  std::wstring GetPathName() const { return m_pathNames.empty() ? std::wstring() : m_pathNames[0]; }
  // Every chosen file's full path, in the order the dialog gives them.
  const std::vector<std::wstring>& GetPathNames() const { return m_pathNames; }
  // The filter shown first and, once the user chose a file, the one chosen; counted from 1.
  void SetFilterIndex(DWORD index) { m_filterIndex = index; }
  DWORD GetFilterIndex() const { return m_filterIndex; }
  // A check box of the caller's below the dialog's own controls, with its control id, its
  // text and whether it starts checked; once the user chose a file, whether it was left
  // checked. Before DoModal; the save dialog and the older open dialog show it.
  void AddCheckBox(int id, std::wstring text, bool checked);
  bool IsCheckBoxChecked() const { return m_checkBoxChecked; }

 private:
  static UINT_PTR CALLBACK HookProc(HWND hook, UINT message, WPARAM wParam, LPARAM lParam);
  // Makes room in the dialog's buffer for what it would write now, and more.
  void KeepRoom(HWND dialog, OPENFILENAMEW& ofn);
  // The chosen paths out of the buffer: one full path, or a folder and the names in it.
  void TakePathNames(const wchar_t* chosen);
  std::wstring WithDefaultExtension(std::wstring path) const;
  // The dialog template under the system's controls that holds the check box.
  std::vector<WORD> CheckBoxTemplate() const;

  BOOL m_open;
  std::wstring m_defaultExtension;
  std::wstring m_initialName;
  DWORD m_flags;
  std::wstring m_filter;  // with '\0' for every '|', as the platform takes it
  CWnd* m_pParent;
  BOOL m_bVistaStyle;
  std::wstring m_buffer;  // where the dialog writes what was chosen
  std::vector<std::wstring> m_pathNames;
  DWORD m_filterIndex = 1;
  HRESULT m_failure = S_OK;
  int m_checkBoxId = 0;  // 0 while there is none
  std::wstring m_checkBoxText;
  bool m_checkBoxChecked = false;
};
