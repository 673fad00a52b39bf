// The bytes of a text playlist file, written here by hand so that what the program reads and
// writes is checked against a file made without it.
#pragma once

#include <string>
#include <vector>

namespace orvelle::test {

// Every entry and CR LF, then CR LF alone.
std::string TextPlaylistBytes(const std::vector<std::string>& entries);

}  // namespace orvelle::test
