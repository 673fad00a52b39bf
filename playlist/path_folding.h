// Windows paths as Windows folds them, and resolved against the playlist that names them.
#pragma once

#include <string>
#include <string_view>

namespace orvelle {

inline bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The path with backslashes, no runs of them, no "." and no ".." (which never climbs above the
// root: "C:\", "\\server\share", "\"), and no separator, dot or blank at its end.
std::string FoldPath(std::string_view path);

// The full path, folded, that a path in the playlist at m3uPath (its full Windows path, ANSI)
// names: a relative path is taken from the playlist's folder, "\x" on the playlist's drive and
// "D:x" as Windows takes it from there. Empty for an empty path.
std::string ResolvedPath(std::string_view path, std::string_view m3uPath);

}  // namespace orvelle
