// The recent playlists of the File menu: the last files opened, saved, imported or exported,
// the most recent first, each once, and how they are kept as one text.
#pragma once

#include <vector>

#include "relative_paths.h"
#include "utf16.h"

namespace orvelle {

inline constexpr size_t kMostRecentFiles = 8;

// The list after `path` was used: it comes first, where it was before (a name that
// `sameName` takes for the same file) goes, and beyond kMostRecentFiles the oldest go.
std::vector<Utf16> WithRecentFile(std::vector<Utf16> recent, Utf16View path,
                                  const SameName& sameName);

// The list as one text, a path a line (no file name holds a line end), and back; read back,
// empty lines and more than kMostRecentFiles paths are left out.
Utf16 RecentFilesText(const std::vector<Utf16>& recent);
std::vector<Utf16> RecentFilesOf(Utf16View text);

}  // namespace orvelle
