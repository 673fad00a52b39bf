#include "window_placement.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "framework/dpi.h"
#include "framework/monitors.h"
#include "platform/system_error.h"
#include "platform/user_settings.h"

namespace orvelle {
namespace {

// "left top right bottom maximised dpi": the restored rectangle in the workspace coordinates
// of GetWindowPlacement, 1 or 0, and the DPI of the monitor it stood on, which its size is in
// (a value kept before there was a DPI has none, and is taken at the DPI it comes back at).
constexpr wchar_t kWindowValue[] = L"Window";

struct KeptPlacement {
  RECT normal;
  bool maximised;
  UINT dpi;  // 0 when none was kept
};

std::optional<KeptPlacement> ParsePlacement(const std::wstring& text) {
  std::wistringstream in(text);
  KeptPlacement kept{};
  int maximised = 0;
  if (!(in >> kept.normal.left >> kept.normal.top >> kept.normal.right >> kept.normal.bottom >>
        maximised))
    return std::nullopt;
  in >> std::ws;
  if (!in.eof() || (maximised != 0 && maximised != 1) || kept.normal.right <= kept.normal.left ||
      kept.normal.bottom <= kept.normal.top)
    return std::nullopt;
  kept.maximised = maximised == 1;
  return kept;
}

std::optional<KeptPlacement> ParseKept(const std::wstring& text) {
  // The DPI comes last; without it, the value is read as it was written before.
  const size_t last = text.find_last_of(L' ');
  if (last != std::wstring::npos) {
    std::wistringstream in(text.substr(last + 1));
    UINT dpi = 0;
    if (in >> dpi && (in >> std::ws).eof() && dpi >= 48 && dpi <= 960) {
      if (std::optional<KeptPlacement> kept = ParsePlacement(text.substr(0, last))) {
        kept->dpi = dpi;
        return kept;
      }
    }
  }
  return ParsePlacement(text);
}

}  // namespace

void SaveWindowPlacement(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (!::GetWindowPlacement(window, &placement)) return;
  const bool maximised = ::IsIconic(window) ? (placement.flags & WPF_RESTORETOMAXIMIZED) != 0
                                            : ::IsZoomed(window) != FALSE;
  const RECT& normal = placement.rcNormalPosition;
  std::wostringstream text;
  text << normal.left << L' ' << normal.top << L' ' << normal.right << L' ' << normal.bottom
       << L' ' << (maximised ? 1 : 0) << L' ' << afx::DpiOfWindow(window);
  // The window is going: there is nobody left to tell but a debugger.
  if (const DWORD failed = WriteUserSetting(kWindowValue, text.str()); failed != ERROR_SUCCESS)
    ::OutputDebugStringW((L"Orvelle could not keep the window's place: " +
                          SystemErrorText(failed) + L"\n").c_str());
}

bool RestoreWindowPlacement(HWND window) {
  const std::optional<std::wstring> text = ReadUserSetting(kWindowValue);
  const std::optional<KeptPlacement> kept = text ? ParseKept(*text) : std::nullopt;
  if (!kept) {
    // The first start: where the user looks, not in the top left corner of the first monitor.
    afx::CentreOnTheMousesMonitor(window);
    return false;
  }

  const POINT origin = afx::WorkspaceOrigin();
  RECT rect = kept->normal;
  // Moved first, at the size it was made at: on a monitor of another scale Windows tells the
  // window its new DPI there, and the window takes its smallest size at it. The kept size is in
  // the pixels of the DPI it was kept at, scaled only then: sized before the move, it would be
  // scaled once more by the move.
  {
    RECT onScreen = rect;
    ::OffsetRect(&onScreen, origin.x, origin.y);
    afx::KeepOnAMonitor(onScreen);
    ::SetWindowPos(window, nullptr, onScreen.left, onScreen.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const UINT dpi = afx::DpiOfWindow(window);
  if (kept->dpi != 0 && kept->dpi != dpi) {
    rect.right = rect.left + ::MulDiv(rect.right - rect.left, int(dpi), int(kept->dpi));
    rect.bottom = rect.top + ::MulDiv(rect.bottom - rect.top, int(dpi), int(kept->dpi));
  }
  RECT smallest{};
  ::GetWindowRect(window, &smallest);
  rect.right = rect.left + std::max(rect.right - rect.left, smallest.right - smallest.left);
  rect.bottom = rect.top + std::max(rect.bottom - rect.top, smallest.bottom - smallest.top);
  ::OffsetRect(&rect, origin.x, origin.y);
  afx::KeepOnAMonitor(rect);
  ::OffsetRect(&rect, -origin.x, -origin.y);

  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  placement.rcNormalPosition = rect;
  // SW_HIDE places the window and leaves showing it to its owner (the dialog manager, or a
  // client of automation that keeps it hidden).
  placement.showCmd = kept->maximised ? SW_SHOWMAXIMIZED : SW_HIDE;
  return ::SetWindowPlacement(window, &placement) && kept->maximised;
}

}  // namespace orvelle
