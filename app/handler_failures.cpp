// What the user hears when a handler of the window's messages throws: a command that did not
// finish, or a window that did not open, is told with the reason; anything else passes quietly.
#include "orvelle_app.h"

#include "exception_reason.h"
#include "framework/com_error.h"
#include "window/main/command_failures.h"

namespace {

const wchar_t* WhatFailed(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      return L"The command could not be completed.";
    case WM_INITDIALOG:
      return L"The window could not be opened.";
  }
  return nullptr;
}

}  // namespace

LRESULT COrvelleApp::ProcessWndProcException(const MSG& message) {
  if (const wchar_t* what = WhatFailed(message.message))
    orvelle::ReportFailure(std::wstring(what) + L"\n\n" + orvelle::ExceptionReason(afx::CurrentExceptionResult()));
  return CWinApp::ProcessWndProcException(message);
}
