/*
 * Turns an exception's HRESULT into words for the user, passing E_OUTOFMEMORY on as
 * ERROR_NOT_ENOUGH_MEMORY through ReasonText.
 */
#include "exception_reason.h"

#include "platform/system_error.h"
#include "window/main/user_messages.h"

namespace orvelle {

std::wstring ExceptionReason(HRESULT code) {
  if (code == E_OUTOFMEMORY) return ReasonText(SystemFailure(ERROR_NOT_ENOUGH_MEMORY));
  return L"An unexpected error inside Orvelle stopped it.";
}

}  // namespace orvelle
