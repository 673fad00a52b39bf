// The text playlist reader on any bytes, and what a save and an open must keep.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playlist/text_playlist.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Entries = std::vector<std::string>;

bool IsOneLine(const std::string& entry) {
  return !entry.empty() && entry.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

// Pieces of the input between NULs, as entries a playlist may hold; those with a line end
// cannot be written as one line and are left out.
Entries EntriesMadeOf(std::string_view bytes) {
  Entries entries;
  size_t start = 0;
  for (;;) {
    const size_t end = bytes.find('\0', start);
    std::string piece(bytes.substr(start, end == std::string_view::npos ? end : end - start));
    if (piece.find_first_of("\r\n") == std::string::npos) entries.push_back(std::move(piece));
    if (end == std::string_view::npos) return entries;
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const Entries read = orvelle::ParseTextPlaylist(bytes);
  for (const std::string& entry : read) FUZZ_REQUIRE(IsOneLine(entry));
  FUZZ_REQUIRE(orvelle::ParseTextPlaylist(orvelle::FormatTextPlaylist(read)) == read);

  const Entries saved = EntriesMadeOf(bytes);
  Entries nonEmpty;
  for (const std::string& entry : saved) {
    if (!entry.empty()) nonEmpty.push_back(entry);
  }
  const std::string file = orvelle::FormatTextPlaylist(saved);
  FUZZ_REQUIRE(file.size() >= 2 && file.compare(file.size() - 2, 2, "\r\n") == 0);
  FUZZ_REQUIRE(orvelle::ParseTextPlaylist(file) == nonEmpty);
  return 0;
}
