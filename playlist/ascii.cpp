// The ASCII tests that look at a whole text.
#include "ascii.h"

namespace orvelle {

bool StartsWithAscii(Utf16View text, std::string_view ascii) {
  if (text.size() < ascii.size()) return false;
  for (size_t i = 0; i < ascii.size(); ++i) {
    // Through unsigned char, so that a byte above 127 is not sign-extended where char is signed.
    if (text[i] != Utf16Unit(static_cast<unsigned char>(ascii[i]))) return false;
  }
  return true;
}

bool EqualsAscii(Utf16View text, std::string_view ascii) {
  return text.size() == ascii.size() && StartsWithAscii(text, ascii);
}

bool EqualsAsciiIgnoringCase(Utf16View text, std::string_view ascii) {
  if (text.size() != ascii.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a to z fold: "É" and "é" stay different.
    if (ToUpperAscii(text[i]) != ToUpperAscii(Utf16Unit(static_cast<unsigned char>(ascii[i]))))
      return false;
  }
  return true;
}

bool EndsWithAsciiIgnoringCase(Utf16View text, std::string_view ascii) {
  // The size test must come first: with 2 units against 4, the subtraction would wrap around and
  // substr would throw.
  return text.size() >= ascii.size() &&
         EqualsAsciiIgnoringCase(text.substr(text.size() - ascii.size()), ascii);
}

// The result views the caller's characters and lives no longer than they do; blanks alone give an
// empty view.
Utf16View TrimBlanks(Utf16View text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool HasControlCharacter(Utf16View text) {
  for (Utf16Unit c : text) {
    // A tab counts here, though IsBlank takes it as a blank.
    if (c < 0x20) return true;
  }
  return false;
}

}  // namespace orvelle
