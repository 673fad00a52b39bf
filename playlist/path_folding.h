// Windows paths as Windows folds them, and resolved against the playlist that names them.
#pragma once

#include "utf16.h"

namespace orvelle {

inline bool IsSeparator(Utf16Unit c) { return c == '\\' || c == '/'; }

// The path with backslashes, no runs of them, no "." and no ".." (which never climbs above the
// root: "C:\", "\\server\share", "\"), and no separator, dot or blank at its end.
Utf16 FoldPath(Utf16View path);

// Whether FoldPath may change the full path ("C:\..." or "\\server\..."): a slash, a run of
// backslashes, a name "." or "..", or a dot, blank or separator at its end. Most paths need
// nothing, and need not be copied.
bool NeedsFolding(Utf16View path);

// The full path, folded, that a path in the playlist at m3uPath (its full Windows path) names:
// a relative path is taken from the playlist's folder, "\x" on the playlist's drive and "D:x"
// as Windows takes it from there. Empty for an empty path.
Utf16 ResolvedPath(Utf16View path, Utf16View m3uPath);

}  // namespace orvelle
