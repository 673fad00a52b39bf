// A file's bytes in UTF-16, as a program that writes UTF-16 files writes them.
#pragma once

#include <string>
#include <string_view>

namespace orvelle::test {

// The text's units in that byte order, after the byte-order mark.
inline std::string Utf16FileBytes(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = char(unit >> 8), low = char(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

}  // namespace orvelle::test
