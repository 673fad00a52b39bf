/*
 * Carries out two commands on the strings read from the list box. One finds the indexes of
 * duplicates and has the box remove them. The other rotates a copy, writes it to a temporary
 * playlist and starts the player on it, leaving the list's order alone.
 */
#include "list_commands.h"

#include <algorithm>
#include <vector>

#include "platform/file_names.h"
#include "platform/player_launch.h"
#include "platform/temporary_playlists.h"
#include "playlist/duplicates.h"
#include "playlist/m3u_writer.h"
#include "playlist/player_command.h"
#include "user_messages.h"

namespace orvelle {

size_t RemoveDuplicateEntries(const PlaylistBox& playlist) {
  const int selected = playlist.Selected();
  // Without a selection SIZE_MAX is passed, which matches no entry's index.
  const std::vector<size_t> duplicates = DuplicateIndexes(
      playlist.Entries(), selected == LB_ERR ? SIZE_MAX : size_t(selected), FileNameUpperCase);
  playlist.RemoveAll(duplicates);
  return duplicates.size();
}

std::wstring PlayAllFrom(const PlaylistBox& playlist, int first, Outcome& outcome) {
  std::vector<std::wstring> entries = playlist.Entries();
  // With 5 entries and `first` 2 the order becomes 2, 3, 4, 0, 1. LB_ERR, being negative, leaves
  // the copy starting at the top.
  if (first > 0 && size_t(first) < entries.size())
    std::rotate(entries.begin(), entries.begin() + first, entries.end());
  std::wstring path;
  outcome = WriteTemporaryPlaylist(FormatM3u(entries), path);
  if (!outcome) return NotPlayedMessage(TemporaryPlaylistFolder(), outcome);
  outcome = StartPlayer(path);
  if (!outcome) return PlayerNotStartedMessage(AsciiToUtf16(kPlayerPath), outcome);
  return {};
}

}  // namespace orvelle
