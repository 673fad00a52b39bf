/*
 * Maps a program file as data, without running its code. Pointers to its resources hold only while
 * the returned module stays loaded.
 */
#include "tests/driver/executable_resources.h"

#include "tests/driver/waiting.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {

afx::UniqueModule OpenResources(const std::string& exe) {
  afx::UniqueModule module(
      ::LoadLibraryExW(test::FromUtf8(exe).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  if (!module) Fail("cannot open " + exe + " to read its resources");
  return module;
}

}  // namespace orvelle::e2e
