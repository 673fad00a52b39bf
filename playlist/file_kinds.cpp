/*
 * Compares the end of a name with a fixed table of extensions, and the first match decides the
 * kind.
 */
#include "file_kinds.h"

#include <string_view>

#include "ascii.h"

namespace orvelle {

FileKind KindOfFile(Utf16View name) {
  static constexpr struct {
    std::string_view extension;
    FileKind kind;
  } kKinds[] = {
      {".mp3", FileKind::kAudio},        {".wma", FileKind::kAudio},
      {".wav", FileKind::kAudio},        {".m4a", FileKind::kAudio},
      {".aac", FileKind::kAudio},        {".flac", FileKind::kAudio},
      {".m3u", FileKind::kM3uPlaylist},  {".m3u8", FileKind::kM3uPlaylist},
      {".txt", FileKind::kTextPlaylist},
  };
  // The table's order is free, since no extension ends with another: "list.m3u8" fails ".m3u" and
  // matches ".m3u8".
  for (const auto& known : kKinds) {
    if (EndsWithAsciiIgnoringCase(name, known.extension)) return known.kind;
  }
  return FileKind::kOther;
}

}  // namespace orvelle
