// The playlist's file commands over the list: the whole file read or written in one go.
#include "playlist_files.h"

#include <vector>

#include "platform/file_io.h"
#include "platform/file_names.h"
#include "platform/full_path.h"
#include "platform/m3u_import.h"
#include "platform/text_playlist_file.h"
#include "playlist/m3u_writer.h"

namespace orvelle {

Outcome OpenTextPlaylist(const PlaylistBox& playlist, const std::wstring& path) {
  EntryBlocks entries;
  // The file's bytes go before the list grows.
  Outcome outcome =
      ReadTextPlaylistEntries(path, [&](std::wstring_view entry) { entries.Add(entry); });
  if (outcome) playlist.AddAll(std::move(entries));
  return outcome;
}

Outcome SaveTextPlaylist(const PlaylistBox& playlist, const std::wstring& path) {
  Outcome outcome = ReplaceFileContents(path, playlist.FileBytes());
  if (outcome) playlist.SelectLast();
  return outcome;
}

Outcome ImportM3u(const PlaylistBox& playlist, const std::wstring& path) {
  std::vector<std::wstring> entries;
  Outcome outcome = ImportM3uFile(path, entries);
  if (outcome) playlist.AddAll(std::move(entries));
  return outcome;
}

Outcome ExportM3u(const PlaylistBox& playlist, const std::wstring& path, bool relative) {
  if (!relative) return ReplaceFileContents(path, FormatM3u(playlist.Entries()));
  // Named from where the file really goes, as the reader resolves them from there.
  const std::wstring fullPath = FullPathName(path).value_or(path);
  return ReplaceFileContents(path,
                             FormatRelativeM3u(playlist.Entries(), fullPath, SameFileName));
}

}  // namespace orvelle
