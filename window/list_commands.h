// The List menu's commands on the playlist, for the window's menu and the automation object
// alike.
#pragma once

#include <cstddef>
#include <string>

#include "playlist/outcome.h"
#include "playlist_box.h"

namespace orvelle {

// Removes every entry that names the same file as another (see DuplicateIndexes), keeping the
// selected one of its group; gives how many went.
size_t RemoveDuplicateEntries(const PlaylistBox& playlist);

// The list from the entry at `first` to the end, then from the first entry to the one before
// it, handed to the player as one temporary .m3u8 file (see WriteTemporaryPlaylist). Empty
// when the player started; otherwise the message that says what went wrong, with its outcome.
std::wstring PlayAllFrom(const PlaylistBox& playlist, int first, Outcome& outcome);

}  // namespace orvelle
