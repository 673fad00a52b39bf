// The core's text: UTF-16, as Windows holds it. On Windows the strings are std::wstring, so
// the window and the core pass them to each other as they are; natively they are
// std::u16string, since wchar_t is wider there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvelle {

using Utf16Unit = std::conditional_t<sizeof(wchar_t) == 2, wchar_t, char16_t>;
using Utf16 = std::basic_string<Utf16Unit>;
using Utf16View = std::basic_string_view<Utf16Unit>;

// The core's own ASCII constants as text.
inline Utf16 AsciiToUtf16(std::string_view ascii) {
  Utf16 text;
  text.reserve(ascii.size());
  for (char c : ascii) text += Utf16Unit(static_cast<unsigned char>(c));
  return text;
}

// The ANSI code page, as the platform converts it; the core only takes them as parameters.
// Every byte is kept, a NUL too.
using AnsiDecoder = std::function<Utf16(std::string_view ansiBytes)>;
// Nothing unless every character has its own bytes in the code page and reads back as itself.
using AnsiEncoder = std::function<std::optional<std::string>(Utf16View text)>;

}  // namespace orvelle
