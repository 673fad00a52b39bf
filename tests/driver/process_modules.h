// The DLLs a running program has loaded, read from outside it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace orvelle::e2e {

// The full paths (UTF-8) of the modules loaded in process `processId`, the program first.
std::vector<std::string> ModulesOf(DWORD processId);

}  // namespace orvelle::e2e
