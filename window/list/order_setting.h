// Whether the list keeps itself sorted, kept for the user from one start to the next
// (HKEY_CURRENT_USER\Software\Orvelle, value KeepSorted: "1" or "0").
#pragma once

#include <windows.h>

namespace orvelle {

// As the user last chose; sorted when nothing, or nothing readable, is kept.
bool KeptSortedSetting();
// The system's error code when it could not be kept, ERROR_SUCCESS otherwise.
DWORD KeepSortedSetting(bool sorted);

}  // namespace orvelle
