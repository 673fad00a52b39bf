// The playlist's file commands: open and save a text playlist, import and export an M3U
// playlist.
#pragma once

#include <string>

#include "playlist/outcome.h"
#include "window/list/playlist_box.h"

namespace orvelle {

// Adds the entries of a text playlist file. A file that cannot be read adds nothing.
Outcome OpenTextPlaylist(const PlaylistBox& playlist, const std::wstring& path);

// Writes the playlist as a text playlist file and selects its last entry. On failure the
// file is as it was before.
Outcome SaveTextPlaylist(const PlaylistBox& playlist, const std::wstring& path);

// Adds the paths of an M3U playlist. A file that cannot be read adds nothing.
Outcome ImportM3u(const PlaylistBox& playlist, const std::wstring& path);

// Writes the playlist as an extended M3U file (see FormatM3u), the same way as the text
// playlist: on failure the file is as it was before. Relative: each entry on the playlist's
// volume is named from the playlist's folder (see FormatRelativeM3u); otherwise every entry is
// written as it stands.
Outcome ExportM3u(const PlaylistBox& playlist, const std::wstring& path, bool relative);

}  // namespace orvelle
