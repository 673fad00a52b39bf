// The ASCII characters the readers go by, whatever the code page of the rest.
#pragma once

#include <string_view>

namespace orvelle {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// Equal but for the case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// The text without the blanks around it.
std::string_view TrimBlanks(std::string_view text);
// Whether any byte is above 127, where code pages differ.
bool HasHighBytes(std::string_view text);
// Whether any byte is below 32, which no file name holds.
bool HasControlCharacter(std::string_view text);

}  // namespace orvelle
