#include "text_playlist_file.h"

#include "file_io.h"
#include "playlist/text_playlist.h"
#include "text_conversion.h"

namespace orvelle {

Outcome ReadTextPlaylistFile(const std::wstring& path, std::vector<std::wstring>& entries) {
  entries.clear();
  std::string bytes;
  Outcome outcome = ReadWholeFile(path, bytes);
  if (outcome) entries = ParseTextPlaylist(bytes, AnsiToWide);
  return outcome;
}

}  // namespace orvelle
