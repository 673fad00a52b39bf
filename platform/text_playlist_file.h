// Reading a text playlist file ("mp3.txt") from disk, with the system's own ANSI code page.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playlist/outcome.h"

namespace orvelle {

// The entries of the text playlist file at path (see ParseTextPlaylist). A file that cannot
// be read gives no entries and the reason.
Outcome ReadTextPlaylistFile(const std::wstring& path, std::vector<std::wstring>& entries);

// The same entries, each handed to `take` in turn (see ForEachTextPlaylistEntry): none is
// ever a string of its own. A file that cannot be read gives none and the reason.
Outcome ReadTextPlaylistEntries(const std::wstring& path,
                                const std::function<void(std::wstring_view entry)>& take);

}  // namespace orvelle
