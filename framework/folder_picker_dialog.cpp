/*
 * Lets the user choose one folder, through an installed answerer or else the system's file dialog.
 * DoModal clears the last result, then turns the outcome of Show into IDOK, IDCANCEL or -1. Show
 * does the COM work in order: create, set options and title, show, read the path.
 */
#include "folder_picker_dialog.h"

#include <shobjidl.h>

#include "current_folder_kept.h"
#include "modal_ui.h"
#include "ui_answers.h"
#include "win32/com_ref.h"
#include "win32/unique_handle.h"

CFolderPickerDialog::CFolderPickerDialog(const wchar_t* title, CWnd* parent)
    : m_title(title ? title : L""), m_pParent(parent) {}

INT_PTR CFolderPickerDialog::DoModal() {
  m_pathName.clear();
  m_failure = S_OK;
  if (afx::UiAnswerer* answerer = afx::InstalledUiAnswerer()) {
    // An empty answer counts as a cancel.
    m_pathName = answerer->AnswerFolderPicker(m_title);
    return m_pathName.empty() ? IDCANCEL : IDOK;
  }
  m_failure = Show();
  if (SUCCEEDED(m_failure)) return IDOK;
  // After a cancel m_failure keeps the cancelled code rather than S_OK, so callers should tell a
  // cancel by IDCANCEL.
  return m_failure == HRESULT_FROM_WIN32(ERROR_CANCELLED) ? IDCANCEL : -1;
}

HRESULT CFolderPickerDialog::Show() {
  afx::ComRef<IFileOpenDialog> dialog;
  if (const HRESULT made = ::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                              IID_IFileOpenDialog, dialog.Out());
      FAILED(made))
    return made;
  // The dialog's own options are read first so that the new flags add to them instead of replacing
  // them.
  FILEOPENDIALOGOPTIONS options = 0;
  if (const HRESULT read = dialog->GetOptions(&options); FAILED(read)) return read;
  if (const HRESULT set = dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM |
                                                      FOS_PATHMUSTEXIST | FOS_NOCHANGEDIR);
      FAILED(set))
    return set;
  if (!m_title.empty()) {
    if (const HRESULT set = dialog->SetTitle(m_title.c_str()); FAILED(set)) return set;
  }
  {
    afx::ModalUiScope open;
    const afx::CurrentFolderKept folder;
    if (const HRESULT shown = dialog->Show(m_pParent ? m_pParent->m_hWnd : nullptr); FAILED(shown))
      return shown;  // the user's cancel among them
  }
  afx::ComRef<IShellItem> chosen;
  if (const HRESULT got = dialog->GetResult(chosen.Put()); FAILED(got)) return got;
  afx::UniqueTaskText path;
  if (const HRESULT named = chosen->GetDisplayName(SIGDN_FILESYSPATH, path.Put()); FAILED(named)) return named;
  if (!path) return E_UNEXPECTED;
  // Set as the last step, so any earlier failure leaves the path empty as DoModal cleared it.
  m_pathName = path.Get();
  return S_OK;
}
