// The paths a drop of files (WM_DROPFILES) brings.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace afx {

// Every path the drop holds, in its order, however long.
std::vector<std::wstring> DroppedFiles(HDROP drop);

}  // namespace afx
