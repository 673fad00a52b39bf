// The system's open dialog of Windows Vista and later (IFileOpenDialog): the one with search
// and Quick access, for one file or several, that hands back its choice as items, so there is
// no buffer to size.
#pragma once

#include <windows.h>
#include <shobjidl.h>

#include <string>
#include <vector>

namespace afx {

struct FileType {
  std::wstring name;     // what the type list shows
  std::wstring pattern;  // "*.mp3", or several joined by ';'
};

// What ShowItemOpenDialog gives where the system has no such dialog: nothing showed, and the
// caller falls back to GetOpenFileName.
inline constexpr HRESULT kNoItemDialog = REGDB_E_CLASSNOTREG;

// Shows the dialog modal to `owner` and puts the full paths chosen into `paths`. S_OK once the
// user chose; HRESULT_FROM_WIN32(ERROR_CANCELLED) when they cancelled; kNoItemDialog where the
// system has no such dialog; any other failure when it could not be made, shown or read, and
// `paths` is empty then. `options` come on top of the dialog's own (FOS_ALLOWMULTISELECT, ...),
// and alone say whether a typed name must exist (FOS_FILEMUSTEXIST, FOS_PATHMUSTEXIST).
HRESULT ShowItemOpenDialog(HWND owner, const std::vector<FileType>& types,
                           const std::wstring& defaultExtension, const std::wstring& fileName,
                           FILEOPENDIALOGOPTIONS options, std::vector<std::wstring>& paths);

}  // namespace afx
