// Text between the ANSI code page, UTF-8 and UTF-16, as the system converts it.
#pragma once

#include <string>
#include <string_view>

namespace orvelle {

// UTF-8 text in the ANSI code page; a character the code page lacks becomes what
// WideCharToMultiByte makes of it.
std::string Utf8ToAnsi(std::string_view utf8);

// ANSI text as the wide calls take it.
std::wstring AnsiToUtf16(std::string_view ansi);

}  // namespace orvelle
