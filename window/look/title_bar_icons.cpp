/*
 * Loads the application icon at sizes taken from the system metrics for a given DPI, and swaps a
 * window's icons when that DPI changes.
 */
#include "title_bar_icons.h"

#include "framework/dpi.h"
#include "framework/sized_icon.h"
#include "framework/win_app.h"
#include "res/resource.h"

namespace orvelle {
namespace {

afx::UniqueIcon AppIconOfMetric(int metric, UINT dpi) {
  return afx::LoadSizedIcon(AfxGetInstanceHandle(), IDI_APPICON,
                            afx::SystemMetricAtDpi(metric, dpi));
}

}  // namespace

void TitleBarIcons::ShowOn(HWND window, UINT dpi) {
  afx::UniqueIcon smallIcon = AppIconOfMetric(SM_CXSMICON, dpi);
  afx::UniqueIcon bigIcon = AppIconOfMetric(SM_CXICON, dpi);
  ::SendMessageW(window, WM_SETICON, ICON_BIG, LPARAM(bigIcon.Get()));
  ::SendMessageW(window, WM_SETICON, ICON_SMALL, LPARAM(smallIcon.Get()));
  // Assigned only after both messages: this releases the earlier icons, which the window was using
  // until then.
  small_ = std::move(smallIcon);
  big_ = std::move(bigIcon);
}

afx::UniqueIcon AppIconForDpi(UINT dpi) { return AppIconOfMetric(SM_CXICON, dpi); }

}  // namespace orvelle
