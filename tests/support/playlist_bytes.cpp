/*
 * Joins entries with their line ends; no entries at all give one CR LF.
 */
#include "tests/support/playlist_bytes.h"

namespace orvelle::test {

std::string TextPlaylistBytes(const std::vector<std::string>& entries) {
  std::string bytes;
  for (const std::string& entry : entries) bytes += entry + "\r\n";
  return bytes + "\r\n";
}

}  // namespace orvelle::test
