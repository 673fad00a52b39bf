#include "monitors.h"

#include <algorithm>

namespace afx {

POINT WorkspaceOrigin() {
  MONITORINFO primary{};
  primary.cbSize = sizeof primary;
  if (!::GetMonitorInfoW(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary))
    return {0, 0};
  return {primary.rcWork.left - primary.rcMonitor.left, primary.rcWork.top - primary.rcMonitor.top};
}

void KeepOnAMonitor(RECT& rect) {
  if (::MonitorFromRect(&rect, MONITOR_DEFAULTTONULL)) return;
  MONITORINFO nearest{};
  nearest.cbSize = sizeof nearest;
  if (!::GetMonitorInfoW(::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &nearest)) return;
  const RECT& work = nearest.rcWork;
  const LONG width = std::min(rect.right - rect.left, work.right - work.left);
  const LONG height = std::min(rect.bottom - rect.top, work.bottom - work.top);
  const LONG left = std::clamp(rect.left, work.left, work.right - width);
  const LONG top = std::clamp(rect.top, work.top, work.bottom - height);
  rect = {left, top, left + width, top + height};
}

void CentreOnTheMousesMonitor(HWND window) {
  POINT mouse{};
  ::GetCursorPos(&mouse);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoW(::MonitorFromPoint(mouse, MONITOR_DEFAULTTOPRIMARY), &monitor)) return;
  RECT rect{};
  if (!::GetWindowRect(window, &rect)) return;
  const RECT& work = monitor.rcWork;
  const LONG width = std::min(rect.right - rect.left, work.right - work.left);
  const LONG height = std::min(rect.bottom - rect.top, work.bottom - work.top);
  const LONG left = work.left + (work.right - work.left - width) / 2;
  const LONG top = work.top + (work.bottom - work.top - height) / 2;
  ::SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace afx
