// The playlist's file commands over the list: the whole file read or written in one go.
#include "playlist_files.h"

#include <vector>

#include "framework/wait_cursor.h"
#include "platform/file_io.h"
#include "platform/m3u_import.h"
#include "platform/text_conversion.h"
#include "playlist/text_playlist.h"

namespace orvelle {

Outcome OpenTextPlaylist(const PlaylistBox& playlist, const std::wstring& path) {
  CWaitCursor wait;
  std::vector<std::wstring> entries;
  {
    std::string bytes;
    Outcome outcome = ReadWholeFile(path, bytes);
    if (!outcome) return outcome;
    entries = ParseTextPlaylist(bytes, AnsiToWide);
  }  // the file's bytes go before the list grows
  playlist.AddAll(std::move(entries));
  return Outcome::Success();
}

Outcome SaveTextPlaylist(const PlaylistBox& playlist, const std::wstring& path) {
  CWaitCursor wait;
  Outcome outcome = ReplaceFileContents(path, playlist.FileBytes());
  if (outcome) playlist.SelectLast();
  return outcome;
}

Outcome ImportM3u(const PlaylistBox& playlist, const std::wstring& path) {
  CWaitCursor wait;
  std::vector<std::wstring> entries;
  Outcome outcome = ImportM3uFile(path, entries);
  if (outcome) playlist.AddAll(std::move(entries));
  return outcome;
}

}  // namespace orvelle
