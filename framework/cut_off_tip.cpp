#include "cut_off_tip.h"

#include <commctrl.h>

#include <algorithm>

#include "text_widths.h"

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
  if (index == shown_) return;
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
  ShowOver(index, textRect);
}

void CutOffTip::ShowOver(int index, const RECT& textRect) {
  if (!Create()) return;
  TOOLINFOW tool = ToolOf(list_.m_hWnd);
  tool.lpszText = text_.data();
  ::SendMessageW(tip_.Get(), TTM_UPDATETIPTEXTW, 0, LPARAM(&tool));
  // Where the text's own start would be, never left of the list: the tip covers the entry.
  RECT place = textRect;
  place.left = std::max(place.left, LONG(0));
  ::MapWindowPoints(list_.m_hWnd, nullptr, reinterpret_cast<POINT*>(&place), 2);
  ::SendMessageW(tip_.Get(), TTM_ADJUSTRECT, TRUE, LPARAM(&place));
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
