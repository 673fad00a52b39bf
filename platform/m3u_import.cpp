#include "m3u_import.h"

#include "file_io.h"
#include "full_path.h"
#include "playlist/ascii.h"
#include "playlist/m3u.h"
#include "text_conversion.h"

namespace orvelle {
namespace {

// ".m3u8" in any case.
TextDefault WhenUnmarked(std::wstring_view path) {
  return EndsWithAsciiIgnoringCase(path, ".m3u8") ? TextDefault::kUtf8 : TextDefault::kDetect;
}

}  // namespace

Outcome ImportM3uFileWithTracks(const std::wstring& path, std::vector<std::wstring>& entries,
                                std::vector<M3uTrack>& tracks) {
  entries.clear();
  tracks.clear();
  std::string bytes;
  Outcome outcome = ReadWholeFile(path, bytes);
  if (!outcome) return outcome;
  // Relative paths in the file are resolved against where it is, so its path must be full.
  entries = ParseM3u(bytes, FullPathName(path).value_or(path), WhenUnmarked(path), AnsiToWide,
                     tracks);
  return outcome;
}

Outcome ImportM3uFile(const std::wstring& path, std::vector<std::wstring>& entries) {
  std::vector<M3uTrack> tracks;
  return ImportM3uFileWithTracks(path, entries, tracks);
}

}  // namespace orvelle
