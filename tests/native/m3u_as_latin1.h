// The M3U reader as the native tests run it, with Latin-1 standing in for the ANSI code page.
#pragma once

#include <string_view>
#include <vector>

#include "playlist/text_encoding.h"
#include "playlist/utf16.h"

namespace orvelle::test {

inline constexpr std::u16string_view kPlaylist = u"C:\\Lists\\Rock\\list.m3u";

// ParseM3u with Latin-1 (see FakeCodePage), of a playlist at m3uPath.
std::vector<Utf16> ParseAsLatin1(std::string_view bytes, Utf16View m3uPath = kPlaylist,
                                 TextDefault whenUnmarked = TextDefault::kDetect);

// ParseAsLatin1 of a file of this one line, in UTF-8 with its mark, after the M3U header.
std::vector<Utf16> ParseLineAsLatin1(Utf16View line, Utf16View m3uPath = kPlaylist);

}  // namespace orvelle::test
