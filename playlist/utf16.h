// The text type of paths and entries: UTF-16, std::wstring on Windows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvelle {

using Utf16Unit = std::conditional_t<sizeof(wchar_t) == 2, wchar_t, char16_t>;
using Utf16 = std::basic_string<Utf16Unit>;          // std::wstring on Windows
using Utf16View = std::basic_string_view<Utf16Unit>; // std::wstring_view on Windows

// For the core's own ASCII constants.
inline Utf16 AsciiToUtf16(std::string_view ascii) { return Utf16(ascii.begin(), ascii.end()); }

// The ANSI code page, as the platform converts it; the core only takes them as parameters.
using AnsiDecoder = std::function<Utf16(std::string_view ansiBytes)>;  // every byte kept, NUL included
using AnsiEncoder = std::function<std::optional<std::string>(Utf16View text)>;  // nullopt unless exact

}  // namespace orvelle
