#include "text_widths.h"

#include <climits>

namespace afx {
namespace {

constexpr wchar_t kTabled = 0x300;  // the combining marks start here

}  // namespace

TextWidths::TextWidths(HWND window) : dc_(::CreateCompatibleDC(nullptr)) {
  HFONT font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
  if (!font) font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
  // The font stays its owner's: the context only borrows it, and goes first.
  if (dc_) ::SelectObject(dc_.Get(), font);
  spaceWidth_ = Measured(L" ");
}

int TextWidths::Measured(std::wstring_view text) const {
  SIZE size{};
  if (!dc_ || text.empty() || text.size() > size_t(INT_MAX)) return 0;
  ::GetTextExtentPoint32W(dc_.Get(), text.data(), int(text.size()), &size);
  return int(size.cx);
}

int TextWidths::Width(std::wstring_view text) {
  if (tabled_.empty()) {
    tabled_.assign(kTabled, 0);
    // A font that gives no widths is measured text by text.
    if (!dc_ || !::GetCharWidth32W(dc_.Get(), 0, kTabled - 1, tabled_.data())) tableless_ = true;
  }
  if (tableless_) return Measured(text);
  int width = 0;
  for (wchar_t unit : text) {
    if (unit >= kTabled) return Measured(text);
    width += tabled_[unit];
  }
  return width;
}

}  // namespace afx
