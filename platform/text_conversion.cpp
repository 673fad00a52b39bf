// The ANSI code page conversions, through MultiByteToWideChar and WideCharToMultiByte.
#include "text_conversion.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace orvelle {
namespace {

// The text is converted a piece at a time, so that no buffer for the worst case of the whole
// text stands beside it.
constexpr size_t kPiece = size_t(1) << 20;

// The units of the text up to about `most` of them, never ending between the halves of a
// surrogate pair: each piece then converts on its own as it would within the whole.
size_t PieceOf(std::wstring_view text, size_t most) {
  if (text.size() <= most) return text.size();
  const bool splitsPair = text[most - 1] >= 0xD800 && text[most - 1] <= 0xDBFF;
  return splitsPair ? most - 1 : most;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// A code page of a byte a character, as the system converts each UTF-16 unit into it: asked
// once for every unit at once, then looked up. A unit without a byte of its own (one
// WC_NO_BEST_FIT_CHARS turns into the default character) has none here.
class SingleByteTable {
 public:
  // The table of the ANSI code page, or null when its characters take more than a byte.
  static const SingleByteTable* OfAnsiCodePage() {
    static const SingleByteTable table;
    return table.usable_ ? &table : nullptr;
  }

  // The text's bytes, or nothing when a character has none.
  std::optional<std::string> Convert(std::wstring_view text) const {
    std::string bytes(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) {
      const wchar_t unit = text[i];
      if (!exact_[unit]) return std::nullopt;
      bytes[i] = char(bytes_[unit]);
    }
    return bytes;
  }

 private:
  SingleByteTable() {
    CPINFO info{};
    if (!::GetCPInfo(CP_ACP, &info) || info.MaxCharSize != 1 || ::GetACP() == CP_UTF8) return;
    std::wstring units(0x10000, L'\0');
    for (size_t unit = 0; unit < units.size(); ++unit) units[unit] = wchar_t(unit);
    // Surrogates stand for nothing alone: none of them has a byte.
    for (wchar_t unit = 0xD800; unit <= 0xDFFF; ++unit) units[unit] = L'\0';
    bytes_.assign(units.size(), 0);
    const int made = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units.data(),
                                           int(units.size()), reinterpret_cast<char*>(bytes_.data()),
                                           int(bytes_.size()), nullptr, nullptr);
    if (made != int(units.size())) return;
    // Which unit is the default character's own: every other unit that gave its byte had none.
    const char defaultByte = char(info.DefaultChar[0]);
    wchar_t defaultOwn = 0;
    if (::MultiByteToWideChar(CP_ACP, 0, &defaultByte, 1, &defaultOwn, 1) != 1) return;
    exact_.assign(units.size(), 0);
    for (size_t unit = 0; unit < units.size(); ++unit)
      exact_[unit] = (unit < 0xD800 || unit > 0xDFFF) &&
                     (bytes_[unit] != BYTE(defaultByte) || unit == size_t(defaultOwn));
    usable_ = true;
  }

  std::vector<BYTE> bytes_;
  std::vector<BYTE> exact_;
  bool usable_ = false;
};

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

std::wstring AnsiLinesToWide(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > size_t(INT_MAX)) return {};
  // In a code page of a byte a character every line is whole. In others a lead byte before a
  // line end could take it: MB_ERR_INVALID_CHARS refuses such bytes, and then each line is
  // converted alone.
  CPINFO info{};
  const bool singleByte = ::GetCPInfo(CP_ACP, &info) && info.MaxCharSize == 1;
  if (singleByte) return AnsiToWide(bytes);
  std::wstring wide(bytes.size(), L'\0');
  const int made = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(),
                                         int(bytes.size()), wide.data(), int(wide.size()));
  if (made > 0) {
    wide.resize(size_t(made));
    return wide;
  }
  // Line ends are the bytes CR and LF in every code page, and read as themselves.
  wide.clear();
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = start;
    while (end < bytes.size() && !IsLineEnd(bytes[end])) ++end;
    wide += AnsiToWide(bytes.substr(start, end - start));
    for (; end < bytes.size() && IsLineEnd(bytes[end]); ++end) wide += wchar_t(bytes[end]);
    start = end;
  }
  return wide;
}

std::optional<std::string> WideToAnsiExactly(std::wstring_view text) {
  if (const SingleByteTable* table = SingleByteTable::OfAnsiCodePage()) return table->Convert(text);
  // The system answers both questions itself: WC_NO_BEST_FIT_CHARS gives the default character
  // for every character whose bytes would not read back as it, and says so. The UTF-8 code
  // page takes neither that flag nor a default character; WC_ERR_INVALID_CHARS refuses a lone
  // surrogate there.
  const bool utf8 = ::GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  CPINFO info{};
  const size_t most = ::GetCPInfo(CP_ACP, &info) ? std::max<UINT>(info.MaxCharSize, 1) : 4;
  std::string ansi;
  ansi.reserve(text.size());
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
    text.remove_prefix(piece.size());
  }
  return ansi;
}

}  // namespace orvelle
