// The List menu's commands on the playlist, for the window's menu and the automation object
// alike.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "entry_checks.h"
#include "platform/folder_walk.h"
#include "platform/player_launch.h"
#include "playlist/list_step.h"
#include "playlist/moved_files.h"
#include "playlist/outcome.h"
#include "window/list/playlist_box.h"

namespace orvelle {

// How "Play All" went: its temporary playlist written into its folder, then the player
// started with it.
struct PlayAllStart {
  Outcome written;
  PlayerStart player;  // tried only once the playlist was written
  Outcome Overall() const { return written ? player.outcome : written; }
};
// The list from the entry at `first` to the end, then from the first entry to the one before
// it, handed to the chosen player as one temporary .m3u8 file (see WriteTemporaryPlaylist).
PlayAllStart PlayAllFrom(const PlaylistBox& playlist, int first, PlayerChoice choice);

// What "Find Moved Files..." gathers off the window's thread: which entries name no file, and
// the audio files under the folder (looked for only when some entry is missing).
struct MovedSearch {
  EntryCheck check;
  FolderTree tree;
};
// Told how many entries and files it has looked at, and where; false stops it.
using SearchProgress = std::function<bool(size_t lookedAt, const std::wstring& where)>;
// `cancelled` is asked before every entry is checked (see CheckCancelled).
MovedSearch SearchMoved(const std::vector<std::wstring>& entries, const std::wstring& folder,
                        const SearchProgress& going, const CheckCancelled& cancelled = {});

// Puts each missing entry's one file of its name under the folder (see FindMovedFiles) in its
// place: at its sorted place in the list, or, in the list's own order, where the entry stood;
// the list holds the entries the search was made on.
// `step` gets what changed: the entries replaced and where their files went.
MovedFiles ReplaceMoved(const PlaylistBox& playlist, const std::vector<std::wstring>& entries,
                        const MovedSearch& search, ListStep& step);

}  // namespace orvelle
