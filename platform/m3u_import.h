// Importing an M3U file from disk, with the system's own UTF-8 to ANSI conversion.
#pragma once

#include <string>
#include <vector>

#include "playlist/outcome.h"

namespace orvelle {

// The paths the M3U file at path names (see ParseM3u). A file that cannot be read gives no
// entries and the reason.
Outcome ImportM3uFile(const std::string& path, std::vector<std::string>& entries);

}  // namespace orvelle
