/*
 * Turns a Windows error code into text, falling back to the bare number when the system has no
 * message for it.
 */
#include "system_error.h"

#include "framework/unique_handle.h"

namespace orvelle {

std::string SystemErrorText(DWORD code) {
  char* text = nullptr;
  DWORD length = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  // FormatMessage allocated this buffer, so it gets its owner before the string copy, which may
  // throw.
  afx::UniqueLocalMemory owner(text);
  std::string reason(text ? text : "", length);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
    reason.pop_back();
  if (reason.empty()) reason = "Error " + std::to_string(code) + ".";
  return reason;
}

}  // namespace orvelle
