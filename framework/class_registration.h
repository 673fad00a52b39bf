// The registry entries that lead COM to a class this executable serves.
#pragma once

#include <windows.h>

namespace afx {

// Writes the entries of the class and its ProgID, so that COM starts this executable with
// /Automation for it; false when any of them could not be written.
bool RegisterServerClass(REFCLSID clsid, const wchar_t* progId);

}  // namespace afx
