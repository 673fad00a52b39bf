// The full path the system makes of a path named from the current folder.
#pragma once

#include <optional>
#include <string>

namespace orvelle {

// GetFullPathName's answer, or nothing when it gives none.
std::optional<std::wstring> FullPathName(const std::wstring& path);

// The full path in the form that lifts the limit of MAX_PATH characters ("\\?\C:\x",
// "\\?\UNC\server\share\x"); the path as given when the system makes no full path of it.
std::wstring UnlimitedPath(const std::wstring& path);

}  // namespace orvelle
