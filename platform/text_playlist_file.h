// Reading a text playlist file ("mp3.txt") from disk, with the system's own ANSI code page.
#pragma once

#include <string>
#include <vector>

#include "playlist/outcome.h"

namespace orvelle {

// The entries of the text playlist file at path (see ParseTextPlaylist). A file that cannot
// be read gives no entries and the reason.
Outcome ReadTextPlaylistFile(const std::wstring& path, std::vector<std::wstring>& entries);

}  // namespace orvelle
