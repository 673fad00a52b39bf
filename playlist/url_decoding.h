// The URLs M3U files hold: percent escapes, schemes, file: URLs.
#pragma once

#include <optional>

#include "utf16.h"

namespace orvelle {

// The text with its escapes of two hex digits decoded. The escapes stand for bytes: UTF-8 as
// URLs mean them when every run of them is valid UTF-8, and otherwise ANSI from older writers,
// read through fromAnsi. A '%' that begins none stands for itself.
Utf16 DecodePercentEscapes(Utf16View text, const AnsiDecoder& fromAnsi);

// "http" out of "http://host/x", or empty when the text is no URL. A scheme as URLs spell it, of
// two characters at least, so that a drive letter is never taken for one.
Utf16View UrlScheme(Utf16View text);

// A relative path written as a URL reference ("My%20Song.mp3"), decoded; nothing when the text
// reads as a path of its own, as "100% Hits.mp3" does.
std::optional<Utf16> DecodedReference(Utf16View text);

// The local path a file: URL names, its escapes decoded (see DecodePercentEscapes):
// "file:///C:/x" and "file://C:/x" name C:\x, "file://server/share/x" a UNC path, "file:///x"
// a path on the playlist's drive.
Utf16 FileUrlPath(Utf16View url, const AnsiDecoder& fromAnsi);

}  // namespace orvelle
