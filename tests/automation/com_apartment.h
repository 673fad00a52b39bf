// COM for a test client's thread, and the owner of each reference it holds.
#pragma once

#include <objbase.h>

#include "win32/com_ref.h"

namespace orvelle::automation_test {

using afx::ComRef;

// COM for the calling thread, as an automation client's single-threaded apartment.
class ComApartment {
 public:
  ComApartment() : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (SUCCEEDED(result_)) ::CoUninitialize();
  }
  HRESULT Result() const { return result_; }

 private:
  HRESULT result_;
};

}  // namespace orvelle::automation_test
