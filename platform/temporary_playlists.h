// The playlists "Play All" hands to the player: each a new file in a folder of their own among
// the user's temporary files.
#pragma once

#include <string>
#include <string_view>

#include "playlist/outcome.h"

namespace orvelle {

// The folder they are written in: "Orvelle plays" in the user's temporary folder.
std::wstring TemporaryPlaylistFolder();

// Writes the bytes into a new .m3u8 file in that folder and gives its full path. First it
// removes the files of earlier plays: those written before this one that no program holds
// open, so that a player still reading its list keeps it.
Outcome WriteTemporaryPlaylist(std::string_view bytes, std::wstring& path);

}  // namespace orvelle
