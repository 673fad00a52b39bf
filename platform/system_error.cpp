#include "system_error.h"

#include "unique_handle.h"

namespace orvelle {

std::string SystemErrorText(DWORD code) {
  afx::UniqueLocalMemory text;
  const DWORD length = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(text.Put()), 0, nullptr);
  std::string reason(text ? static_cast<const char*>(text.Get()) : "", length);
  while (!reason.empty() &&
         (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
    reason.pop_back();
  return reason;
}

Outcome SystemFailure(DWORD code) { return Outcome::FailedCall(code, SystemErrorText(code)); }

Outcome LastErrorFailure() { return SystemFailure(::GetLastError()); }

}  // namespace orvelle
