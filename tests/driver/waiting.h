// Every wait of the driver has a deadline; a missed deadline, a message that cannot be
// delivered or a program that ends too early throws DriverFailure, which the test framework
// reports as a failure of the test with the message.
#pragma once

#include <windows.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace orvelle::e2e {

using Duration = std::chrono::milliseconds;
inline constexpr Duration kWait{10000};
// Wine sometimes spends ten seconds starting its RPC service before a program's first window.
inline constexpr Duration kStartWait{30000};

struct DriverFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void Fail(const std::string& message);

// Handles what the test process itself receives while it waits (replies sent to it).
void PumpMessages();

// Asks `found` again and again until it gives something true, and returns that.
template <class Find>
auto WaitFor(const std::string& what, Find found, Duration timeout = kWait) -> decltype(found()) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (auto result = found()) return result;
    if (std::chrono::steady_clock::now() > deadline)
      Fail("timed out after " + std::to_string(timeout.count()) + " ms waiting for " + what);
    PumpMessages();
    ::Sleep(15);
  }
}

}  // namespace orvelle::e2e
