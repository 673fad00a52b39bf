#include "wrapped_lines.h"

namespace afx {
namespace {

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool BreaksAfter(wchar_t c) { return c == L'\\' || c == L'/' || c == L' '; }

// How many units of `rest` fit in maxWidth, at least one character.
size_t FittingUnits(std::wstring_view rest, int maxWidth, const TextWidthOf& widthOf) {
  size_t fits = 0, tooMany = rest.size() + 1;  // widthOf(rest.substr(0, fits)) <= maxWidth
  while (tooMany - fits > 1) {
    const size_t middle = fits + (tooMany - fits) / 2;
    if (widthOf(rest.substr(0, middle)) <= maxWidth) fits = middle;
    else tooMany = middle;
  }
  if (fits < rest.size() && fits > 0 && IsLowSurrogate(rest[fits])) --fits;
  if (fits == 0) fits = rest.size() > 1 && IsLowSurrogate(rest[1]) ? 2 : 1;
  return fits;
}

}  // namespace

std::wstring WrappedLines(std::wstring_view text, int maxWidth, const TextWidthOf& widthOf) {
  std::wstring lines;
  while (!text.empty()) {
    size_t take = text.size();
    if (widthOf(text) > maxWidth) {
      take = FittingUnits(text, maxWidth, widthOf);
      // Back to just after the last separator in the line, when there is one.
      for (size_t at = take; at > 1; --at) {
        if (BreaksAfter(text[at - 1])) {
          take = at;
          break;
        }
      }
    }
    if (!lines.empty()) lines += L"\r\n";
    lines.append(text.substr(0, take));
    text.remove_prefix(take);
  }
  return lines;
}

}  // namespace afx
