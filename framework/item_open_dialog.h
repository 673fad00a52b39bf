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

enum class ItemDialogAnswer { Chosen, Cancelled, Unavailable };

// Shows the dialog modal to `owner` and puts the full paths chosen into `paths`. Unavailable
// where the system has no such dialog, before anything shows: the caller falls back to
// GetOpenFileName. `options` come on top of the dialog's own (FOS_ALLOWMULTISELECT, ...), and
// alone say whether a typed name must exist (FOS_FILEMUSTEXIST, FOS_PATHMUSTEXIST).
ItemDialogAnswer ShowItemOpenDialog(HWND owner, const std::vector<FileType>& types,
                                    const std::wstring& defaultExtension,
                                    const std::wstring& fileName, FILEOPENDIALOGOPTIONS options,
                                    std::vector<std::wstring>& paths);

}  // namespace afx
