#include "m3u_import.h"

#include "file_io.h"
#include "full_path.h"
#include "playlist/m3u.h"
#include "text_conversion.h"

namespace orvelle {

Outcome ImportM3uFile(const std::string& path, std::vector<std::string>& entries) {
  entries.clear();
  std::string bytes;
  Outcome outcome = ReadWholeFile(path, bytes);
  if (!outcome) return outcome;
  // Relative paths in the file are resolved against where it is, so its path must be full.
  entries = ParseM3u(bytes, FullPathName(path).value_or(path), Utf8ToAnsi);
  return outcome;
}

}  // namespace orvelle
