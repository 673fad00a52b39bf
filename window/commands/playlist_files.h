// The playlist's file commands: open and save a text playlist, import and export an M3U
// playlist.
#pragma once

#include <functional>
#include <string>

#include "playlist/m3u.h"
#include "playlist/m3u_writer.h"

#include "playlist/outcome.h"
#include "playlist/sorted_blocks.h"
#include "window/list/playlist_box.h"

namespace orvelle {

// What Open and Import read off the window's thread: a file's entries, in the list's order
// for its locale (or, for a list in its own order, the file's), ready to go into the list (see ListFilling). A file that cannot be read
// gives no entries and the reason.
struct EntriesRead {
  Outcome outcome;
  SortedBlocks sorted;
  std::vector<M3uTrack> tracks;  // what an M3U file's #EXTINF lines said of its entries
};
// Told how many entries have been read so far.
using ReadProgress = std::function<void(size_t entries)>;
// The entries of a text playlist file.
EntriesRead ReadTextPlaylistInOrder(const std::wstring& path, const ListOrdering& ordering,
                                    const ReadProgress& reading);
// The paths of an M3U playlist.
EntriesRead ReadM3uInOrder(const std::wstring& path, const ListOrdering& ordering,
                                    const ReadProgress& reading);

// The same, read and put in at once, for a caller that waits for it on the window's thread.
// A file that cannot be read adds nothing.
Outcome OpenTextPlaylist(const PlaylistBox& playlist, const std::wstring& path);
Outcome ImportM3u(const PlaylistBox& playlist, const std::wstring& path);

// Writes the playlist as a text playlist file and selects its last entry. On failure the
// file is as it was before.
Outcome SaveTextPlaylist(const PlaylistBox& playlist, const std::wstring& path);

// Writes the playlist as an extended M3U file (see FormatM3u), the same way as the text
// playlist: on failure the file is as it was before. Relative: each entry on the playlist's
// volume is named from the playlist's folder (see FormatRelativeM3u); otherwise every entry is
// written as it stands. With `trackOf`, each entry whose track is known has its #EXTINF line.
Outcome ExportM3u(const PlaylistBox& playlist, const std::wstring& path, bool relative,
                  const TrackInfoOf& trackOf = {});

}  // namespace orvelle
