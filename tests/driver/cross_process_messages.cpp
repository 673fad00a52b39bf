#include "tests/driver/cross_process_messages.h"

#include <string>

#include "tests/driver/describe.h"
#include "tests/driver/waiting.h"

namespace orvelle::e2e {

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  ::SetLastError(ERROR_SUCCESS);
  // Wine fails some messages to another process without setting an error (WM_GETICON does);
  // those count as answered with 0.
  if (!::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                             &result) &&
      (::GetLastError() != ERROR_SUCCESS || !::IsWindow(window)))
    Fail("message " + Hex(message) + " to " + Describe(window) + " was not answered (error " +
         std::to_string(::GetLastError()) + ")");
  return LRESULT(result);
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!::PostMessageW(window, message, wParam, lParam))
    Fail("cannot post message " + Hex(message) + " to " + Describe(window));
}

}  // namespace orvelle::e2e
