/*
 * Gets the system's words for an error code from FormatMessageW, and falls back on the number
 * where there are none.
 */
#include "tests/support/platform_reason.h"

#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle::test {

std::string PlatformReason(DWORD code) {
  afx::UniqueLocalMemory text;
  // With ALLOCATE_BUFFER the call stores a buffer's address through this argument, hence the cast.
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(text.Put()), 0, nullptr);
  std::string reason =
      text ? Utf8(std::wstring_view(static_cast<const wchar_t*>(text.Get()), length)) : std::string();
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  return reason;
}

std::string ShownReason(DWORD code) {
  const std::string reason = PlatformReason(code);
  // Code 99999, if it has no words, reads "Error 99999.".
  return reason.empty() ? "Error " + std::to_string(code) + "." : reason;
}

}  // namespace orvelle::test
