// Importing an M3U file from disk, with the system's own ANSI code page.
#pragma once

#include <string>
#include <vector>

#include "playlist/m3u.h"
#include "playlist/outcome.h"

namespace orvelle {

// The paths the M3U file at path names (see ParseM3u); a name ending in ".m3u8" says its text
// is UTF-8 unless a byte-order mark says otherwise. A file that cannot be read gives no
// entries and the reason.
Outcome ImportM3uFile(const std::wstring& path, std::vector<std::wstring>& entries);
// The same, and what the file's #EXTINF lines say of its entries.
Outcome ImportM3uFileWithTracks(const std::wstring& path, std::vector<std::wstring>& entries,
                                std::vector<M3uTrack>& tracks);

}  // namespace orvelle
