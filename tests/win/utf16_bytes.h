// A file's bytes of UTF-16 text, made here by hand so that the readers are checked against
// files made without them.
#pragma once

#include <string>
#include <string_view>

namespace orvelle::test {

// The text's UTF-16 code units, low byte first or high byte first; no byte-order mark.
inline std::string Utf16Bytes(std::wstring_view text, bool bigEndian) {
  std::string bytes;
  for (wchar_t unit : text) {
    const char low = char(unit & 0xFF), high = char(unit >> 8);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

}  // namespace orvelle::test
