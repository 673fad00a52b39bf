/*
 * Composes the messages of a start that fell short, both on one pattern: what did not work, then
 * the reason that Reason() makes from the HRESULT.
 */
#include "start_up_messages.h"

#include "framework/win_app.h"
#include "platform/system_error.h"
#include "res/resource.h"
#include "window/main/user_messages.h"

namespace orvelle {
namespace {

std::wstring Reason(HRESULT result) { return ReasonText(ResultFailure(result)); }

}  // namespace

std::wstring OleNotStartedMessage(HRESULT result) {
  return AfxLoadString(IDP_OLE_FAILED) + L"\n\n" + Reason(result);
}

std::wstring NotRegisteredMessage(const wchar_t* progId, HRESULT classRegistered,
                                  HRESULT libraryRegistered) {
  if (SUCCEEDED(classRegistered) && SUCCEEDED(libraryRegistered)) return {};
  const std::wstring object = L"\"" + std::wstring(progId) + L"\"";
  std::wstring message = L"Orvelle could not register its automation object " + object +
                         L" for you: scripts may not be able to create it. Everything else works "
                         L"as always.\n";
  // The paragraph ends with a newline and a failure's line opens with one, so a blank line follows
  // the paragraph and two failures stay on lines of their own.
  if (FAILED(classRegistered))
    message += L"\nThe automation class " + object + L": " + Reason(classRegistered);
  if (FAILED(libraryRegistered)) message += L"\nIts type library: " + Reason(libraryRegistered);
  return message;
}

}  // namespace orvelle
