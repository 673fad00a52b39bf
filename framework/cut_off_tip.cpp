#include "cut_off_tip.h"

#include <commctrl.h>

#include <algorithm>

#include "text_widths.h"
#include "wrapped_lines.h"

namespace afx {
namespace {

constexpr UINT_PTR kToolId = 1;

TOOLINFOW ToolOf(HWND list) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = list;
  tool.uId = kToolId;
  return tool;
}

}  // namespace

bool CutOffTip::Create() {
  if (tip_) return true;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&controls);
  // TTS_NOPREFIX: an ampersand in a path is a letter, not a mnemonic.
  tip_.Reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, list_.m_hWnd, nullptr,
                               nullptr, nullptr));
  if (!tip_) return false;
  // Tracked: it shows where it is put, at once, and the clicks go through it to the list.
  TOOLINFOW tool = ToolOf(list_.m_hWnd);
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
  tool.lpszText = const_cast<wchar_t*>(L"");
  ::SendMessageW(tip_.Get(), TTM_ADDTOOLW, 0, LPARAM(&tool));
  return true;
}

void CutOffTip::MouseMovedTo(POINT point) {
  BOOL outside = TRUE;
  const int index = int(list_.ItemFromPoint(point, outside));
  RECT item{};
  if (outside || list_.SendMessage(LB_GETITEMRECT, WPARAM(index), LPARAM(&item)) == LB_ERR) {
    Hide();
    return;
  }
  // The same entry again may have more to show beside it now (what was read of it meanwhile).
  const std::wstring before = index == shown_ ? std::move(text_) : std::wstring();
  list_.GetText(index, text_);
  // The list draws an entry's text from its rectangle's left (which scrolling moves), a pixel
  // in; the whole text shows when it ends inside the client area and starts at or after it.
  RECT client{};
  list_.GetClientRect(&client);
  const int width = TextWidths(list_.m_hWnd).Measured(text_);
  const RECT textRect{item.left + 1, item.top, item.left + 1 + width, item.bottom};
  if (text_.empty() || (textRect.left >= client.left && textRect.right <= client.right)) {
    Hide();
    return;
  }
  if (addition_) {
    const std::wstring beside = addition_(text_);
    if (!beside.empty()) text_ += L"  " + beside;
  }
  if (index == shown_ && text_ == before) return;
  ShowOver(index, textRect);
}

void CutOffTip::ShowOver(int index, const RECT& textRect) {
  if (!Create()) return;
  // In the list's own font (one a DPI change made anew among them), so that its text lies
  // over the entry's.
  ::SendMessageW(tip_.Get(), WM_SETFONT, list_.SendMessage(WM_GETFONT, 0, 0), FALSE);
  // Where the text's own start would be, never left of the list: the tip covers the entry.
  RECT place = textRect;
  place.left = std::max(place.left, LONG(0));
  ::MapWindowPoints(list_.m_hWnd, nullptr, reinterpret_cast<POINT*>(&place), 2);
  // A path wider than the monitor wraps within it, the tip moved left as far as it must.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoW(::MonitorFromWindow(list_.m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
  RECT frame{0, 0, 0, 0};
  ::SendMessageW(tip_.Get(), TTM_ADJUSTRECT, TRUE, LPARAM(&frame));
  const TextWidths widths(list_.m_hWnd);
  // Less a space, which the tip's own measure of its text may take beyond the font's.
  const int room = (monitor.rcWork.right - monitor.rcWork.left) - (frame.right - frame.left) -
                   widths.SpaceWidth();
  shownText_ = WrappedLines(text_, room, [&](std::wstring_view text) { return widths.Measured(text); });
  const bool wrapped = shownText_.size() != text_.size();
  // Lines only where the text holds line ends, and as wide as the monitor at most.
  ::SendMessageW(tip_.Get(), TTM_SETMAXTIPWIDTH, 0, wrapped ? room : -1);
  TOOLINFOW tool = ToolOf(list_.m_hWnd);
  tool.lpszText = shownText_.data();
  ::SendMessageW(tip_.Get(), TTM_UPDATETIPTEXTW, 0, LPARAM(&tool));
  if (wrapped) {
    place.right = place.left + room;
    place.bottom = place.top + (place.bottom - place.top) * LONG(1 + std::count(shownText_.begin(), shownText_.end(), L'\n'));
  }
  ::SendMessageW(tip_.Get(), TTM_ADJUSTRECT, TRUE, LPARAM(&place));
  if (place.right > monitor.rcWork.right) ::OffsetRect(&place, monitor.rcWork.right - place.right, 0);
  if (place.left < monitor.rcWork.left) ::OffsetRect(&place, monitor.rcWork.left - place.left, 0);
  ::SendMessageW(tip_.Get(), TTM_TRACKPOSITION, 0, MAKELPARAM(WORD(place.left), WORD(place.top)));
  ::SendMessageW(tip_.Get(), TTM_TRACKACTIVATE, TRUE, LPARAM(&tool));
  shown_ = index;
  // Told when the mouse leaves the list, to hide the tip.
  TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, list_.m_hWnd, 0};
  ::TrackMouseEvent(&leave);
}

void CutOffTip::Hide() {
  if (shown_ < 0) return;
  shown_ = -1;
  TOOLINFOW tool = ToolOf(list_.m_hWnd);
  ::SendMessageW(tip_.Get(), TTM_TRACKACTIVATE, FALSE, LPARAM(&tool));
}

}  // namespace afx
