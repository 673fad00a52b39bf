// Reading the track paths out of an M3U playlist, as the players that write one mean them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle {

// Turns UTF-8 text into the ANSI code page; what it makes of a character the code page
// cannot hold is its own affair. It is given only text with bytes above 127.
using AnsiConverter = std::function<std::string(std::string_view utf8)>;

// The paths an M3U file names, in file order, as ANSI entries.
//
// Every line that is neither empty nor a directive (its first character other than blanks
// is '#') is a path; blanks around it are not part of it. A line that may not be an entry
// (see MayBeEntry) is left out.
// Relative paths are resolved against m3uPath, the file's full Windows path (ANSI), and every
// path is folded as Windows folds it (backslashes, no "." or ".."); a file: URL becomes the
// path it names; other URLs stay as they are.
//
// Text is UTF-8 when the file begins with its byte-order mark or all its bytes above 127 are
// valid UTF-8, and UTF-16 when it begins with FF FE or FE FF; otherwise it is already ANSI.
std::vector<std::string> ParseM3u(std::string_view bytes, std::string_view m3uPath,
                                  const AnsiConverter& toAnsi);

}  // namespace orvelle
