#include "dialog_layout.h"

#include <algorithm>

void DialogLayout::Capture(HWND dialog, std::vector<Anchor> anchors) {
  dialog_ = dialog;
  anchors_ = std::move(anchors);
  Recapture();
}

void DialogLayout::Recapture() {
  placed_.clear();
  RECT client{};
  ::GetClientRect(dialog_, &client);
  client_ = {client.right, client.bottom};
  dpi_ = dpiOf_(dialog_);
  for (const Anchor& anchor : anchors_) {
    HWND control = ::GetDlgItem(dialog_, anchor.controlId);
    if (!control) continue;
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&rect), 2);
    placed_.push_back({control, anchor.edges, rect});
  }
}

SIZE DialogLayout::SmallestClientSize() const {
  if (!dialog_) return {};
  const UINT dpi = dpiOf_(dialog_);
  return {Scaled(client_.cx, dpi), Scaled(client_.cy, dpi)};
}

void DialogLayout::Arrange() const {
  if (!dialog_ || placed_.empty() || ::IsIconic(dialog_)) return;
  const UINT dpi = dpiOf_(dialog_);
  RECT client{};
  ::GetClientRect(dialog_, &client);
  const SIZE smallest = SmallestClientSize();
  // Never smaller than the template's layout, even when the frame is (a maximised window on
  // a small screen): the controls then run off the edge rather than over each other.
  const int dx = std::max(0, int(client.right - smallest.cx));
  const int dy = std::max(0, int(client.bottom - smallest.cy));

  HDWP moves = ::BeginDeferWindowPos(int(placed_.size()));
  for (const Placed& placed : placed_) {
    RECT rect{Scaled(placed.rect.left, dpi), Scaled(placed.rect.top, dpi),
              Scaled(placed.rect.right, dpi), Scaled(placed.rect.bottom, dpi)};
    if (placed.edges & kLeft) rect.left += dx;
    if (placed.edges & kRight) rect.right += dx;
    if (placed.edges & kTop) rect.top += dy;
    if (placed.edges & kBottom) rect.bottom += dy;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (moves) {
      moves = ::DeferWindowPos(moves, placed.control, nullptr, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, flags);
    } else {
      ::SetWindowPos(placed.control, nullptr, rect.left, rect.top, rect.right - rect.left,
                     rect.bottom - rect.top, flags);
    }
  }
  if (moves) ::EndDeferWindowPos(moves);
}

void DialogLayout::LimitTracking(MINMAXINFO* limits) const {
  if (!dialog_) return;
  // The frame, the caption and the menu bar around the smallest client area, at the window's
  // DPI. Worked out rather than measured: while a window is being restored from minimised,
  // its rectangles are still those of the minimised window.
  const SIZE smallest = SmallestClientSize();
  RECT frame{0, 0, smallest.cx, smallest.cy};
  const DWORD style = DWORD(::GetWindowLongPtrW(dialog_, GWL_STYLE));
  const DWORD exStyle = DWORD(::GetWindowLongPtrW(dialog_, GWL_EXSTYLE));
  const BOOL hasMenu = ::GetMenu(dialog_) != nullptr;
  // Windows 10 1607 and later; elsewhere the system's one DPI is the window's.
  using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFunction>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  if (!adjustForDpi || !adjustForDpi(&frame, style, hasMenu, exStyle, dpiOf_(dialog_)))
    ::AdjustWindowRectEx(&frame, style, hasMenu, exStyle);
  limits->ptMinTrackSize.x = frame.right - frame.left;
  limits->ptMinTrackSize.y = frame.bottom - frame.top;
}
