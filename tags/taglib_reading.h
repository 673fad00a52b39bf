// Title, artist, album and length of one audio file, as TagLib reads them: every kind of file
// and tag it knows (ID3v1, ID3v2.2 to 2.4, APE, FLAC and Ogg comments, MP4 atoms, ASF, RIFF
// INFO), the length from the stream itself. Built for Windows and natively, where the tests
// give it hostile files under the sanitizers.
#pragma once

#include <string>

#include "playlist/track_info.h"

namespace orvelle {

// A file's name as TagLib takes it on this system.
#ifdef _WIN32
using TagFileName = std::wstring;
#else
using TagFileName = std::string;
#endif

// What TagLib finds in the file; an empty TrackInfo (no title, length unknown) for one it
// cannot open, does not know or finds nothing in. The file's contents never make it throw.
TrackInfo ReadTagsWithTagLib(const TagFileName& path);

}  // namespace orvelle
