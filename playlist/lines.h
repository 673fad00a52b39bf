// Splitting a file's text into lines, as both playlist readers see them.
#pragma once

#include <string_view>
#include <vector>

#include "utf16.h"

namespace orvelle {

// CR LF, a bare LF and a bare CR each end a line. A last line without a line end is a
// line all the same; the line end after the last line does not start another one.
std::vector<Utf16View> SplitLines(Utf16View text);
// The same on bytes, for text whose line ends are the bytes CR and LF alone: UTF-8 and every
// ANSI code page (no byte after the first of a character is below 0x40 there).
std::vector<std::string_view> SplitLines(std::string_view bytes);

// Whether a line may become an entry. One with a NUL names no file. Nor does one of more than
// a mebibyte of text (no path is longer than 32,767 characters), and taking such a line whole
// would cost the list many times its size.
bool MayBeEntry(Utf16View line);
inline constexpr size_t kLongestLine = size_t(1) << 20;  // in UTF-16 units

}  // namespace orvelle
