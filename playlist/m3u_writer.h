// Writing the playlist as an extended M3U file, in the form the players that read one expect.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "relative_paths.h"
#include "track_info.h"
#include "utf16.h"

namespace orvelle {

// The bytes of an extended M3U file of the entries: "#EXTM3U", then each entry on a line of
// its own as it stands, every line ended by CR LF, all in UTF-8 without a byte-order mark (the
// way .m3u8 files are read). ParseM3u reads back every entry it gave itself: a full, folded
// path or a URL.
//
// An entry that would not be read as a track is left out: one that is empty or all blanks,
// that begins with '#' (a directive), or that may not be an entry (see MayBeEntry), and one
// holding a line end, which would read as two lines.
//
// With `trackOf`, each entry whose track's length or title is known comes after its line
// "#EXTINF:seconds,Artist - Title" (see ExtinfLine), as players write and read it.
using TrackInfoOf = std::function<std::optional<TrackInfo>(const Utf16& entry)>;
std::string FormatM3u(const std::vector<Utf16>& entries, const TrackInfoOf& trackOf = {});

// The same file, with every entry that can be named from the playlist's folder written so
// (see RelativeEntry), for the playlist at m3uPath; ParseM3u reads it back there, or wherever
// the tree around it is copied, as the same files.
std::string FormatRelativeM3u(const std::vector<Utf16>& entries, Utf16View m3uPath,
                              const SameName& sameName, const TrackInfoOf& trackOf = {});

// "#EXTINF:245,Artist - Title" (the seconds rounded, -1 when only the title is known; the title
// alone where there is no artist), without its line end; empty when neither the length nor
// the title is known.
Utf16 ExtinfLine(const TrackInfo& track);

}  // namespace orvelle
