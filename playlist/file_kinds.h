// What the program makes of a file by the extension of its name, in any case.
#pragma once

#include "utf16.h"

namespace orvelle {

enum class FileKind {
  kAudio,          // .mp3 .wma .wav .m4a .aac .flac: what a folder's walk adds
  kM3uPlaylist,    // .m3u .m3u8: imported as "Import *.m3u file" does
  kTextPlaylist,   // .txt: read as "Open mp3.txt" does
  kOther,
};

// The kind of the file with this name (or path).
FileKind KindOfFile(Utf16View name);

}  // namespace orvelle
