/*
 * Writes numbers and window handles in upper-case hexadecimal for failure messages: 255 becomes
 * 0xFF, a null window "window 0x0".
 */
#include "tests/driver/describe.h"

#include <sstream>

namespace orvelle::e2e {

std::string Hex(uintptr_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << value;
  return text.str();
}

std::string Describe(HWND window) { return "window " + Hex(reinterpret_cast<uintptr_t>(window)); }

}  // namespace orvelle::e2e
