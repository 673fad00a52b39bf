// Text values of the registry: the one reader and writer of them for every layer.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace afx {

// The text of value `name` (the key's default value when `name` is null) of key `subkey` under
// `root`: a REG_SZ up to its first NUL character, stored with one or not; a REG_EXPAND_SZ with
// its environment variables filled in. Nothing when the key or the value is missing or holds
// no text.
std::optional<std::wstring> ReadRegistryText(HKEY root, const wchar_t* subkey,
                                             const wchar_t* name = nullptr);

// Writes `text` as REG_SZ value `name` (the default value when null) of key `subkey` under
// `root`, making the key if need be; the system's error code when that failed, ERROR_SUCCESS
// otherwise.
LSTATUS WriteRegistryText(HKEY root, const wchar_t* subkey, const wchar_t* name,
                          const std::wstring& text);

}  // namespace afx
