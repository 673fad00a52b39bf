// The platform's own words for why a call failed.
#pragma once

#include <windows.h>

#include <string>

namespace orvelle {

// FormatMessage's text for an error code, without its trailing line end.
std::string SystemErrorText(DWORD code);

// Whether an operation worked, and if not, the reason as the user is told it.
struct Outcome {
  bool ok = true;
  std::string reason;

  static Outcome Success() { return {}; }
  static Outcome Failed(std::string reason) { return {false, std::move(reason)}; }
  static Outcome FromError(DWORD code) { return Failed(SystemErrorText(code)); }
  static Outcome FromLastError() { return FromError(::GetLastError()); }
  explicit operator bool() const { return ok; }
};

}  // namespace orvelle
