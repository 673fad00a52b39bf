// The URLs M3U files hold: percent escapes, schemes, file: URLs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvelle {

// The text with its escapes of two hex digits decoded. A '%' that begins none stands for itself.
std::string DecodePercentEscapes(std::string_view text);

// "http" out of "http://host/x", or empty when the text is no URL. A scheme as URLs spell it, of
// two characters at least, so that a drive letter is never taken for one.
std::string_view UrlScheme(std::string_view text);

// A relative path written as a URL reference ("My%20Song.mp3"), decoded; nothing when the text
// reads as a path of its own, as "100% Hits.mp3" does.
std::optional<std::string> DecodedReference(std::string_view text);

// The local path a file: URL names, its escapes decoded: "file:///C:/x" and "file://C:/x" name
// C:\x, "file://server/share/x" a UNC path, "file:///x" a path on the playlist's drive.
std::string FileUrlPath(std::string_view url);

}  // namespace orvelle
