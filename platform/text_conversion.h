// Text between the ANSI code page and UTF-16, as the system converts it: the one place that
// does. The core takes these as its AnsiDecoder and AnsiEncoder (playlist/utf16.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvelle {

// ANSI bytes as UTF-16; every byte counts, a NUL becomes U+0000 and nothing is cut.
std::wstring AnsiToWide(std::string_view bytes);

// Lines of ANSI bytes with their line ends, each line read as AnsiToWide reads it alone: in one
// call when every character is whole and known to the code page, otherwise line by line, so
// that a broken character never takes the line end after it.
std::wstring AnsiLinesToWide(std::string_view bytes);

// The text in the ANSI code page, only when every character converts exactly and reads back
// as the same text; otherwise nothing.
std::optional<std::string> WideToAnsiExactly(std::wstring_view text);

}  // namespace orvelle
