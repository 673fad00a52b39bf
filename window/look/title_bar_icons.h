// The application icon in the sizes a window's title bar (small) and task-bar button (big)
// take at the window's DPI; the window shows them for as long as this owner holds them.
#pragma once

#include <windows.h>

#include <utility>

#include "win32/unique_handle.h"

namespace orvelle {

class TitleBarIcons {
 public:
  // Loads the icons for `dpi` and gives them to `window` (WM_SETICON); those it showed
  // before go once it has let go of them.
  void ShowOn(HWND window, UINT dpi);

 private:
  afx::UniqueIcon small_, big_;
};

// The application icon at the size of a big icon at `dpi` (SM_CXICON), for the About box.
afx::UniqueIcon AppIconForDpi(UINT dpi);

}  // namespace orvelle
