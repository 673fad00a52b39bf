#include "file_names.h"

#include <windows.h>

#include <climits>
#include <vector>

namespace orvelle {

namespace {

wchar_t UpperAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? wchar_t(c - L'a' + L'A') : c; }
bool IsAscii(std::wstring_view text) {
  for (wchar_t c : text)
    if (c >= 0x80) return false;
  return true;
}

// The system's upper case of every UTF-16 unit, asked once: the invariant locale's mapping,
// without a language's own rules, which is what the ordinal comparison uses. A unit it cannot
// map stays as it is.
std::vector<wchar_t> UpperCaseTable() {
  std::vector<wchar_t> units(0x10000);
  for (size_t unit = 0; unit < units.size(); ++unit) units[unit] = wchar_t(unit);
  std::vector<wchar_t> upper(units);
  const int mapped = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, units.data() + 1,
                                     int(units.size() - 1), upper.data() + 1,
                                     int(upper.size() - 1), nullptr, nullptr, 0);
  if (mapped != int(units.size() - 1)) return units;
  return upper;
}

}  // namespace

bool SameFileName(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;  // the case of a unit never changes the count
  // Most names are ASCII, whose case the system maps as plainly as this.
  if (IsAscii(a) && IsAscii(b)) {
    for (size_t i = 0; i < a.size(); ++i)
      if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
  }
  if (a.size() > size_t(INT_MAX)) return a == b;
  return ::CompareStringOrdinal(a.data(), int(a.size()), b.data(), int(b.size()), TRUE) ==
         CSTR_EQUAL;
}

void UpperCaseFileName(wchar_t* text, size_t size) {
  static const std::vector<wchar_t> table = UpperCaseTable();
  for (wchar_t* c = text; c != text + size; ++c) *c = *c < 0x80 ? UpperAscii(*c) : table[size_t(*c)];
}

}  // namespace orvelle
