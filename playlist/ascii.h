// The ASCII characters the readers go by, whatever script the rest of the text is in.
#pragma once

#include <string_view>

#include "utf16.h"

namespace orvelle {

inline bool IsBlank(Utf16Unit c) { return c == ' ' || c == '\t'; }
inline bool IsAsciiLetter(Utf16Unit c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool IsAsciiDigit(Utf16Unit c) { return c >= '0' && c <= '9'; }
inline Utf16Unit ToUpperAscii(Utf16Unit c) {
  return (c >= 'a' && c <= 'z') ? Utf16Unit(c - 'a' + 'A') : c;
}

// Whether the text is this ASCII text.
bool EqualsAscii(Utf16View text, std::string_view ascii);
// Whether the text begins with this ASCII text.
bool StartsWithAscii(Utf16View text, std::string_view ascii);
// Whether the text is this ASCII text but for the case of its letters.
bool EqualsAsciiIgnoringCase(Utf16View text, std::string_view ascii);
// Whether the text ends in this ASCII text but for the case of its letters (".MP3", ".mp3").
bool EndsWithAsciiIgnoringCase(Utf16View text, std::string_view ascii);
// The text without the blanks around it.
Utf16View TrimBlanks(Utf16View text);
// Whether any character is below 32, which no file name holds.
bool HasControlCharacter(Utf16View text);

}  // namespace orvelle
