// Two made-up ANSI code pages for the native tests, in the place of the platform's
// conversions: Latin-1, as a single-byte one, and a tiny double-byte one whose second byte may
// be a backslash's 0x5C, as Shift-JIS's is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playlist/utf16.h"

namespace orvelle::test {

struct FakeCodePage {
  const char* name;
  AnsiDecoder fromAnsi;
  AnsiEncoder toAnsi;
};

// Every byte is the character of its value; only U+0000 to U+00FF convert back.
const FakeCodePage& Latin1();

// A lead byte 0x81 to 0x9F and a byte 0x40 to 0xFF after it are one character:
// DoubleByteCharacter(lead, trail). As in the double-byte code pages of Windows, no second
// byte is below 0x40, so CR, LF and NUL are always themselves. Any other byte is the character
// of its value; a lead byte without a second byte after it is '?'. Only those characters
// convert back, '?' as 0x3F.
const FakeCodePage& DoubleByte();

inline constexpr char16_t DoubleByteCharacter(unsigned char lead, unsigned char trail) {
  return char16_t(0x4E00 + ((lead - 0x81) << 8 | trail));
}

}  // namespace orvelle::test
