// The full path the system makes of a path named from the current folder.
#pragma once

#include <optional>
#include <string>

namespace orvelle {

// GetFullPathName's answer, or nothing when it gives none.
std::optional<std::wstring> FullPathName(const std::wstring& path);

// The full path in the form that lifts the limit of MAX_PATH characters ("\\?\C:\x",
// "\\?\UNC\server\share\x"); the path as given when the system makes no full path of it.
// Every call that opens, lists or replaces a file takes its path through here, since a
// program's long path awareness counts only where the machine's LongPathsEnabled is set; the
// user sees the ordinary form alone.
std::wstring UnlimitedPath(const std::wstring& path);

}  // namespace orvelle
