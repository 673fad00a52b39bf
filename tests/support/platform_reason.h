// What the platform says about an error code, as the tests expect the program to word it,
// in UTF-8.
#pragma once

#include <windows.h>

#include <string>

namespace orvelle::test {

// FormatMessage's words for the code without their line end; empty where it has none.
std::string PlatformReason(DWORD code);
// The reason the program gives: the platform's words, or the code where the platform has none.
std::string ShownReason(DWORD code);

}  // namespace orvelle::test
