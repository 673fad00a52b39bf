// The program's settings for the user who runs it: the values of the registry key
// HKEY_CURRENT_USER\Software\Orvelle. This file is the only one that opens that key.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace orvelle {

// The text of string value `name` (see afx::ReadRegistryText), or nothing when the key or
// the value is missing or holds no text.
std::optional<std::wstring> ReadUserSetting(const wchar_t* name);
// Writes `text` as string value `name`, making the key if need be; the system's error code
// when that failed, ERROR_SUCCESS otherwise.
DWORD WriteUserSetting(const wchar_t* name, const std::wstring& text);

// A setting that is on or off, kept as "1" or "0": on unless "0" is kept, so that nothing, or
// nothing readable, keeps it as it first was.
bool ReadUserSwitch(const wchar_t* name);
DWORD WriteUserSwitch(const wchar_t* name, bool on);

}  // namespace orvelle
