// Test text written as u"" literals, for the Windows tests too: there the core's text is
// std::wstring, natively std::u16string, and a u"" literal is the same units in both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playlist/text_encoding.h"
#include "playlist/utf16.h"

namespace orvelle::test {

inline Utf16 U16(std::u16string_view text) { return Utf16(text.begin(), text.end()); }

// The text in UTF-8, for a message that says which case failed.
inline std::string Utf8Of(Utf16View text) { return Utf16ToUtf8(text); }
// Each text in UTF-8, for a list of them.
inline std::vector<std::string> Utf8Of(const std::vector<Utf16>& texts) {
  std::vector<std::string> utf8;
  for (const Utf16& text : texts) utf8.push_back(Utf8Of(text));
  return utf8;
}

}  // namespace orvelle::test
