#include "dpi.h"

#include "win32/unique_handle.h"

namespace afx {
namespace {

// A function of user32 that older systems lack, or null there.
template <class Function>
Function* User32Function(const char* name) {
  return reinterpret_cast<Function*>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

UINT SystemDpi() {
  // An information context of the display, deleted as a memory DC is.
  const UniqueMemoryDc display(::CreateICW(L"DISPLAY", nullptr, nullptr, nullptr));
  const int dpi = display ? ::GetDeviceCaps(display.Get(), LOGPIXELSX) : 0;
  return dpi > 0 ? UINT(dpi) : kDefaultDpi;
}

UINT DpiOfWindow(HWND window) {
  static auto* const getDpiForWindow = User32Function<UINT WINAPI(HWND)>("GetDpiForWindow");
  if (getDpiForWindow) {
    if (const UINT dpi = getDpiForWindow(window)) return dpi;
  }
  return SystemDpi();
}

int SystemMetricAtDpi(int metric, UINT dpi) {
  static auto* const getSystemMetricsForDpi =
      User32Function<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
  if (getSystemMetricsForDpi) return getSystemMetricsForDpi(metric, dpi);
  return ::MulDiv(::GetSystemMetrics(metric), int(dpi), int(SystemDpi()));
}

void LeaveDpiLayoutToTheDialog(HWND dialog) {
  // DDC_DISABLE_RESIZE | DDC_DISABLE_CONTROL_RELAYOUT, which older headers lack.
  constexpr int kResizeAndRelayout = 0x2 | 0x4;
  static auto* const setDialogDpiChangeBehavior =
      User32Function<BOOL WINAPI(HWND, int, int)>("SetDialogDpiChangeBehavior");
  if (setDialogDpiChangeBehavior) setDialogDpiChangeBehavior(dialog, kResizeAndRelayout, kResizeAndRelayout);
}

}  // namespace afx
