#include "folder_picker_dialog.h"

#include <shobjidl.h>

#include "com_ref.h"
#include "modal_ui.h"
#include "ui_answers.h"
#include "platform/unique_handle.h"

CFolderPickerDialog::CFolderPickerDialog(const wchar_t* title, CWnd* parent)
    : m_title(title ? title : L""), m_pParent(parent) {}

INT_PTR CFolderPickerDialog::DoModal() {
  m_pathName.clear();
  if (afx::UiAnswerer* answerer = afx::InstalledUiAnswerer()) {
    m_pathName = answerer->AnswerFolderPicker(m_title);
    return m_pathName.empty() ? IDCANCEL : IDOK;
  }
  afx::ComRef<IFileOpenDialog> dialog;
  if (FAILED(::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IFileOpenDialog, dialog.Out())))
    return IDCANCEL;
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
  if (!m_title.empty()) dialog->SetTitle(m_title.c_str());
  afx::ModalUiScope open;
  if (FAILED(dialog->Show(m_pParent ? m_pParent->m_hWnd : nullptr))) return IDCANCEL;
  afx::ComRef<IShellItem> chosen;
  if (FAILED(dialog->GetResult(chosen.Put()))) return IDCANCEL;
  afx::UniqueTaskText path;
  if (FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, path.Put())) || !path) return IDCANCEL;
  m_pathName = path.Get();
  return IDOK;
}
