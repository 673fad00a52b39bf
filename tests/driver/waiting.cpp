/*
 * Throws the driver's failures and handles the messages already queued for the calling thread,
 * without waiting for more.
 */
#include "tests/driver/waiting.h"

namespace orvelle::e2e {

void Fail(const std::string& message) { throw DriverFailure(message); }

void PumpMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace orvelle::e2e
