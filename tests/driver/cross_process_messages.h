// Messages to another process's windows, which the driver sends and posts for everything it
// reads and does: a hung or vanished program fails the test instead of hanging it.
#pragma once

#include <windows.h>

namespace orvelle::e2e {

// Without a window manager Wine waits 2 s for one each time a top-level window is hidden, so a
// program may take a few seconds to answer right after closing a box.
inline constexpr UINT kAnswerTimeoutMs = 10000;

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace orvelle::e2e
