// The status bar's two parts and their texts.
#include "status_bar.h"

#include <commctrl.h>

#include <algorithm>

namespace orvelle {

void StatusBar::Arrange() {
  if (control_ == nullptr) return;
  RECT client{};
  ::GetClientRect(control_, &client);
  // The count and time take two fifths, at least what "1,234,567 entries, reading 1,234,567
  // of 1,234,567" needs at the control's font, and the selected entry the rest.
  const int width = client.right - client.left;
  int needed = 0;
  if (HDC dc = ::GetDC(control_)) {
    const HGDIOBJ font = ::SelectObject(dc, HGDIOBJ(::SendMessageW(control_, WM_GETFONT, 0, 0)));
    const wchar_t sample[] = L"1,234,567 entries, reading 1,234,567 of 1,234,567";
    SIZE size{};
    ::GetTextExtentPoint32W(dc, sample, int(std::size(sample) - 1), &size);
    needed = size.cx + 16;
    ::SelectObject(dc, font);
    ::ReleaseDC(control_, dc);
  }
  int parts[2] = {std::max(width * 2 / 5, needed), -1};
  ::SendMessageW(control_, SB_SETPARTS, 2, LPARAM(parts));
}

void StatusBar::Show(const std::wstring& times, const std::wstring& selected) {
  if (control_ == nullptr) return;
  if (times != times_) {
    times_ = times;
    ::SendMessageW(control_, SB_SETTEXTW, 0, LPARAM(times_.c_str()));
  }
  if (selected != selected_) {
    selected_ = selected;
    ::SendMessageW(control_, SB_SETTEXTW, 1, LPARAM(selected_.c_str()));
  }
}

}  // namespace orvelle
