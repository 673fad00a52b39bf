// A text broken into lines no wider than a width: after a path's separator or a space where
// one falls in the line, else where the width ends (never inside a character of two units).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace afx {

// How wide a text is, in pixels.
using TextWidthOf = std::function<int(std::wstring_view text)>;

// The text with "\r\n" between its lines, each no wider than maxWidth (a line of one character
// may be wider); the text itself when it fits.
std::wstring WrappedLines(std::wstring_view text, int maxWidth, const TextWidthOf& widthOf);

}  // namespace afx
