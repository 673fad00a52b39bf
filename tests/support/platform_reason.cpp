#include "tests/support/platform_reason.h"

#include "platform/unique_handle.h"

namespace orvelle::test {

std::string PlatformReason(DWORD code) {
  char* text = nullptr;
  const DWORD length = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  afx::UniqueLocalMemory owner(text);
  std::string reason(text ? text : "", length);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  return reason;
}

std::string ShownReason(DWORD code) {
  const std::string reason = PlatformReason(code);
  return reason.empty() ? "Error " + std::to_string(code) + "." : reason;
}

}  // namespace orvelle::test
