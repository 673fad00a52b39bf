/*
 * Shows a failure and returns once the user has closed the box.
 */
#include "command_failures.h"

#include "framework/message_box.h"

namespace orvelle {

void ReportFailure(const std::wstring& message) {
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace orvelle
