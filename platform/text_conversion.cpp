// The ANSI code page conversions, through MultiByteToWideChar and WideCharToMultiByte.
#include "text_conversion.h"

#include <windows.h>

#include <algorithm>
#include <climits>

namespace orvelle {
namespace {

// The text is converted and read back a piece at a time, so that what is read back takes
// little room beside the whole.
constexpr size_t kPiece = size_t(1) << 16;

// The units of the text up to about `most` of them, never ending between the halves of a
// surrogate pair: each piece then converts on its own as it would within the whole.
size_t PieceOf(std::wstring_view text, size_t most) {
  if (text.size() <= most) return text.size();
  const bool splitsPair = text[most - 1] >= 0xD800 && text[most - 1] <= 0xDBFF;
  return splitsPair ? most - 1 : most;
}

}  // namespace

std::wstring AnsiToWide(std::string_view bytes) {
  // No code page makes more UTF-16 units than bytes. The call counts in ints, which a 32-bit
  // program's text never outgrows.
  if (bytes.empty() || bytes.size() > size_t(INT_MAX)) return {};
  std::wstring wide(bytes.size(), L'\0');
  const int made = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), wide.data(),
                                         int(wide.size()));
  wide.resize(size_t(std::max(made, 0)));
  return wide;
}

std::optional<std::string> WideToAnsiExactly(std::wstring_view text) {
  // The UTF-8 code page takes neither flag and has no default character: the reading back
  // alone tells a lone surrogate.
  const bool utf8 = ::GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  CPINFO info{};
  const size_t most = ::GetCPInfo(CP_ACP, &info) ? std::max<UINT>(info.MaxCharSize, 1) : 4;
  std::string ansi;
  ansi.reserve(text.size());
  std::wstring readBack;
  while (!text.empty()) {
    const std::wstring_view piece = text.substr(0, PieceOf(text, kPiece));
    const size_t start = ansi.size();
    ansi.resize(start + piece.size() * most);
    BOOL usedDefault = FALSE;
    const int size = ::WideCharToMultiByte(CP_ACP, flags, piece.data(), int(piece.size()),
                                           &ansi[start], int(ansi.size() - start), nullptr,
                                           utf8 ? nullptr : &usedDefault);
    if (size <= 0 || usedDefault) return std::nullopt;
    ansi.resize(start + size_t(size));
    // Some characters convert to bytes that read back as another one.
    readBack.resize(piece.size());
    const int back = ::MultiByteToWideChar(CP_ACP, 0, &ansi[start], size, readBack.data(),
                                           int(readBack.size()));
    if (std::wstring_view(readBack.data(), size_t(std::max(back, 0))) != piece) return std::nullopt;
    text.remove_prefix(piece.size());
  }
  return ansi;
}

}  // namespace orvelle
