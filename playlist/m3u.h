// Reading the track paths out of an M3U playlist, as the players that write one mean them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "text_encoding.h"
#include "track_info.h"
#include "utf16.h"

namespace orvelle {

// The paths an M3U file names, in file order.
//
// The file's text is read whole first, as DecodeFileText finds it written (an .m3u8 file is
// UTF-8 unless its byte-order mark says otherwise; the caller says so with whenUnmarked), ANSI
// through fromAnsi. Every line that is neither empty nor a directive (its first character other
// than blanks is '#') is a path; blanks around it are not part of it. A line that may not be an
// entry (see MayBeEntry) is left out.
// Relative paths are resolved against m3uPath, the file's full Windows path, and every path is
// folded as Windows folds it (backslashes, no "." or ".."); a file: URL becomes the path it
// names; other URLs stay as they are.
std::vector<Utf16> ParseM3u(std::string_view bytes, Utf16View m3uPath, TextDefault whenUnmarked,
                            const AnsiDecoder& fromAnsi);

// An entry the file gave track information for, on its "#EXTINF:" line.
struct M3uTrack {
  Utf16 entry;
  TrackInfo track;
};
// The same, and into `tracks` what each entry's #EXTINF line before it says (see ParseExtinf).
std::vector<Utf16> ParseM3u(std::string_view bytes, Utf16View m3uPath, TextDefault whenUnmarked,
                            const AnsiDecoder& fromAnsi, std::vector<M3uTrack>& tracks);

// What an "#EXTINF:seconds,Artist - Title" line says: the length (rounded; -1 or none is
// unknown) and the text after the comma, split at its first " - " into artist and title (the
// title alone without one). Nothing for a line of another kind.
std::optional<TrackInfo> ParseExtinf(Utf16View line);

}  // namespace orvelle
