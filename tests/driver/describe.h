// How the driver's failure messages name numbers and windows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace orvelle::e2e {

std::string Hex(uintptr_t value);
std::string Describe(HWND window);

}  // namespace orvelle::e2e
