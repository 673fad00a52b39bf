// The program's own playlist file ("mp3.txt"): one entry a line, then an empty line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvelle {

// The entries of a text playlist file, in file order, up to its first empty line.
// A line that may not be an entry (see MayBeEntry) is left out.
std::vector<std::string> ParseTextPlaylist(std::string_view bytes);

// The bytes of a text playlist file: every entry and CR LF, then CR LF alone.
// An empty entry is left out: as a line of its own it would end the file early.
std::string FormatTextPlaylist(const std::vector<std::string>& entries);

}  // namespace orvelle
