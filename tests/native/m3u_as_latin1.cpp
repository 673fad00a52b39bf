// Latin-1 in the place of the ANSI code page, for reading M3U files natively.
#include "m3u_as_latin1.h"

#include <algorithm>

#include "playlist/m3u.h"

namespace orvelle {

std::string Utf8ToLatin1(std::string_view utf8) {
  std::string latin1;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const unsigned char next = i + k < utf8.size() ? static_cast<unsigned char>(utf8[i + k]) : 0;
      if ((next & 0xC0) != 0x80) length = 0;
      code = (code << 6) | (next & 0x3F);
    }
    latin1 += length != 0 && code <= 0xFF ? char(code) : '?';
    i += std::max<size_t>(length, 1);
  }
  return latin1;
}

std::vector<std::string> ParseAsLatin1(std::string_view bytes, std::string_view m3uPath) {
  return ParseM3u(bytes, m3uPath, Utf8ToLatin1);
}

}  // namespace orvelle
