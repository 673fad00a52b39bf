/*
 * Turns Win32 error codes and HRESULTs into failed Outcomes holding the code and the system's text
 * for it.
 */
#include "system_error.h"

#include "win32/unique_handle.h"

namespace orvelle {

std::wstring SystemErrorText(DWORD code) {
  afx::UniqueLocalMemory text;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(text.Put()), 0, nullptr);
  // Without a message the reason is empty, which ResultFailure tests for.
  std::wstring reason(text ? static_cast<const wchar_t*>(text.Get()) : L"", text ? length : 0);
  while (!reason.empty() &&
         (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L' '))
    reason.pop_back();
  return reason;
}

Outcome SystemFailure(DWORD code) { return Outcome::FailedCall(code, SystemErrorText(code)); }

// Must directly follow the failed call, as another API call may replace the last error.
Outcome LastErrorFailure() { return SystemFailure(::GetLastError()); }

Outcome ResultFailure(HRESULT result) {
  // For example, 0x80070005 has the Win32 facility, so its low 16 bits give error 5.
  if (HRESULT_FACILITY(result) == FACILITY_WIN32) return SystemFailure(DWORD(HRESULT_CODE(result)));
  Outcome outcome = SystemFailure(DWORD(result));
  if (outcome.reason.empty()) {
    wchar_t code[16] = {};  // "0x" and eight digits
    wsprintfW(code, L"0x%08lX", static_cast<unsigned long>(result));
    outcome.reason = L"Error " + std::wstring(code) + L".";
  }
  return outcome;
}

}  // namespace orvelle
