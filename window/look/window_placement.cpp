#include "window_placement.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "framework/monitors.h"
#include "platform/system_error.h"
#include "platform/user_settings.h"

namespace orvelle {
namespace {

// "left top right bottom maximised": the restored rectangle in the workspace coordinates of
// GetWindowPlacement, then 1 or 0.
constexpr wchar_t kWindowValue[] = L"Window";

struct KeptPlacement {
  RECT normal;
  bool maximised;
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
       << L' ' << (maximised ? 1 : 0);
  // The window is going: there is nobody left to tell but a debugger.
  if (const DWORD failed = WriteUserSetting(kWindowValue, text.str()); failed != ERROR_SUCCESS)
    ::OutputDebugStringW((L"Orvelle could not keep the window's place: " +
                          SystemErrorText(failed) + L"\n").c_str());
}

bool RestoreWindowPlacement(HWND window) {
  const std::optional<std::wstring> text = ReadUserSetting(kWindowValue);
  const std::optional<KeptPlacement> kept = text ? ParsePlacement(*text) : std::nullopt;
  if (!kept) {
    // The first start: where the user looks, not in the top left corner of the first monitor.
    afx::CentreOnTheMousesMonitor(window);
    return false;
  }

  RECT smallest{};
  ::GetWindowRect(window, &smallest);
  const POINT origin = afx::WorkspaceOrigin();
  RECT rect = kept->normal;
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
