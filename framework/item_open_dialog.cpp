#include "item_open_dialog.h"

#include "modal_ui.h"
#include "win32/com_ref.h"
#include "win32/unique_handle.h"

namespace afx {
namespace {

// Everything the dialog is told before it shows; false when it takes something not.
bool Prepare(IFileOpenDialog& dialog, const std::vector<FileType>& types,
             const std::wstring& defaultExtension, const std::wstring& fileName,
             FILEOPENDIALOGOPTIONS options) {
  // Its own options insist that a typed name exists; only `options` say whether it must.
  FILEOPENDIALOGOPTIONS own = 0;
  if (FAILED(dialog.GetOptions(&own))) return false;
  own &= ~FILEOPENDIALOGOPTIONS(FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST);
  if (FAILED(dialog.SetOptions(own | options))) return false;
  std::vector<COMDLG_FILTERSPEC> specs;
  for (const FileType& type : types) specs.push_back({type.name.c_str(), type.pattern.c_str()});
  if (!specs.empty() && FAILED(dialog.SetFileTypes(UINT(specs.size()), specs.data())))
    return false;
  if (!defaultExtension.empty() && FAILED(dialog.SetDefaultExtension(defaultExtension.c_str())))
    return false;
  return fileName.empty() || SUCCEEDED(dialog.SetFileName(fileName.c_str()));
}

// The file system paths of the items chosen; false when one has none or cannot be read.
bool TakePaths(IFileOpenDialog& dialog, std::vector<std::wstring>& paths) {
  ComRef<IShellItemArray> items;
  DWORD count = 0;
  if (FAILED(dialog.GetResults(items.Put())) || FAILED(items->GetCount(&count))) return false;
  paths.reserve(count);
  for (DWORD index = 0; index < count; ++index) {
    ComRef<IShellItem> item;
    UniqueTaskText path;
    if (FAILED(items->GetItemAt(index, item.Put())) ||
        FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, path.Put())) || !path)
      return false;
    paths.emplace_back(path.Get());
  }
  return true;
}

}  // namespace

ItemDialogAnswer ShowItemOpenDialog(HWND owner, const std::vector<FileType>& types,
                                    const std::wstring& defaultExtension,
                                    const std::wstring& fileName, FILEOPENDIALOGOPTIONS options,
                                    std::vector<std::wstring>& paths) {
  paths.clear();
  ComRef<IFileOpenDialog> dialog;
  if (FAILED(::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IFileOpenDialog, dialog.Out())) ||
      !Prepare(*dialog.Get(), types, defaultExtension, fileName, options))
    return ItemDialogAnswer::Unavailable;
  HRESULT shown;
  {
    ModalUiScope open;
    shown = dialog->Show(owner);
  }
  if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return ItemDialogAnswer::Cancelled;
  // A dialog that could not show leaves the choice to the older one.
  if (FAILED(shown)) return ItemDialogAnswer::Unavailable;
  if (!TakePaths(*dialog.Get(), paths)) {
    paths.clear();
    return ItemDialogAnswer::Cancelled;
  }
  return ItemDialogAnswer::Chosen;
}

}  // namespace afx
