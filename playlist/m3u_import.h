// Importing an M3U file from disk, with the system's own UTF-8 to ANSI conversion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "system_error.h"

namespace orvelle {

// UTF-8 text in the ANSI code page; a character the code page lacks becomes what
// WideCharToMultiByte makes of it.
std::string Utf8ToAnsi(std::string_view utf8);

// The paths the M3U file at path names (see ParseM3u). A file that cannot be read gives no
// entries and the reason.
Outcome ImportM3uFile(const std::string& path, std::vector<std::string>& entries);

}  // namespace orvelle
