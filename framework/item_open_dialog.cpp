#include "item_open_dialog.h"

#include "modal_ui.h"
#include "win32/com_ref.h"
#include "win32/unique_handle.h"

namespace afx {
namespace {

// Everything the dialog is told before it shows; the failure of what it does not take.
HRESULT Prepare(IFileOpenDialog& dialog, const std::vector<FileType>& types,
                const std::wstring& defaultExtension, const std::wstring& fileName,
                FILEOPENDIALOGOPTIONS options) {
  // Its own options insist that a typed name exists; only `options` say whether it must.
  FILEOPENDIALOGOPTIONS own = 0;
  if (const HRESULT read = dialog.GetOptions(&own); FAILED(read)) return read;
  own &= ~FILEOPENDIALOGOPTIONS(FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST);
  if (const HRESULT set = dialog.SetOptions(own | options); FAILED(set)) return set;
  std::vector<COMDLG_FILTERSPEC> specs;
  for (const FileType& type : types) specs.push_back({type.name.c_str(), type.pattern.c_str()});
  if (!specs.empty()) {
    if (const HRESULT set = dialog.SetFileTypes(UINT(specs.size()), specs.data()); FAILED(set)) return set;
  }
  if (!defaultExtension.empty()) {
    if (const HRESULT set = dialog.SetDefaultExtension(defaultExtension.c_str()); FAILED(set)) return set;
  }
  return fileName.empty() ? S_OK : dialog.SetFileName(fileName.c_str());
}

// The file system paths of the items chosen; the failure when one has none or cannot be read.
HRESULT TakePaths(IFileOpenDialog& dialog, std::vector<std::wstring>& paths) {
  ComRef<IShellItemArray> items;
  DWORD count = 0;
  if (const HRESULT got = dialog.GetResults(items.Put()); FAILED(got)) return got;
  if (const HRESULT counted = items->GetCount(&count); FAILED(counted)) return counted;
  paths.reserve(count);
  for (DWORD index = 0; index < count; ++index) {
    ComRef<IShellItem> item;
    UniqueTaskText path;
    if (const HRESULT got = items->GetItemAt(index, item.Put()); FAILED(got)) return got;
    if (const HRESULT named = item->GetDisplayName(SIGDN_FILESYSPATH, path.Put()); FAILED(named)) return named;
    if (!path) return E_UNEXPECTED;
    paths.emplace_back(path.Get());
  }
  return S_OK;
}

}  // namespace

HRESULT ShowItemOpenDialog(HWND owner, const std::vector<FileType>& types,
                           const std::wstring& defaultExtension, const std::wstring& fileName,
                           FILEOPENDIALOGOPTIONS options, std::vector<std::wstring>& paths) {
  paths.clear();
  ComRef<IFileOpenDialog> dialog;
  const HRESULT made = ::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                          IID_IFileOpenDialog, dialog.Out());
  // Before Windows Vista there is no such class, or it is not this dialog.
  if (made == REGDB_E_CLASSNOTREG || made == E_NOINTERFACE) return kNoItemDialog;
  if (FAILED(made)) return made;
  if (const HRESULT prepared = Prepare(*dialog.Get(), types, defaultExtension, fileName, options);
      FAILED(prepared))
    return prepared;
  HRESULT shown;
  {
    ModalUiScope open;
    shown = dialog->Show(owner);
  }
  if (FAILED(shown)) return shown;  // the user's cancel among them
  const HRESULT taken = TakePaths(*dialog.Get(), paths);
  if (FAILED(taken)) paths.clear();
  return taken;
}

}  // namespace afx
