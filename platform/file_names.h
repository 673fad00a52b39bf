// File and folder names compared as Windows compares them: ordinal, ignoring case. The core
// takes these as its SameName and UpperCase (playlist/relative_paths.h, playlist/duplicates.h).
#pragma once

#include <string>
#include <string_view>

namespace orvelle {

// Whether the two names are one name to the file system.
bool SameFileName(std::wstring_view a, std::wstring_view b);

// The text with the system's upper case for each unit, which is how that comparison sees it
// (the system's table, asked once); in place.
void UpperCaseFileName(wchar_t* text, size_t size);

}  // namespace orvelle
