// The top-level windows a process shows, as the system lists them.
#pragma once

#include <windows.h>

#include <vector>

namespace orvelle::test {

// In Z order.
std::vector<HWND> TopLevelWindowsOf(DWORD processId);

}  // namespace orvelle::test
