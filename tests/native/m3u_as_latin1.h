// The M3U reader as the native tests run it, with Latin-1 standing in for the ANSI code page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvelle {

inline constexpr const char* kPlaylist = "C:\\Lists\\Rock\\list.m3u";

// Latin-1, and '?' for every other character and, as Windows converts, for every byte that
// begins no valid sequence.
std::string Utf8ToLatin1(std::string_view utf8);

// ParseM3u with Utf8ToLatin1, of a playlist at m3uPath.
std::vector<std::string> ParseAsLatin1(std::string_view bytes,
                                       std::string_view m3uPath = kPlaylist);

}  // namespace orvelle
