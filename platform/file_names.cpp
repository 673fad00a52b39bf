#include "file_names.h"

#include <windows.h>

#include <climits>

namespace orvelle {

namespace {

wchar_t UpperAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? wchar_t(c - L'a' + L'A') : c; }
bool IsAscii(std::wstring_view text) {
  for (wchar_t c : text)
    if (c >= 0x80) return false;
  return true;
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

std::wstring FileNameUpperCase(std::wstring_view text) {
  std::wstring upper(text);
  if (IsAscii(text)) {
    for (wchar_t& c : upper) c = UpperAscii(c);
    return upper;
  }
  if (text.size() > size_t(INT_MAX)) return upper;
  // The invariant locale's mapping, without a language's own rules: the one the ordinal
  // comparison uses. A unit it cannot map stays as it is.
  const int mapped = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.data(),
                                     int(text.size()), upper.data(), int(upper.size()), nullptr,
                                     nullptr, 0);
  if (mapped != int(text.size())) upper.assign(text);
  return upper;
}

}  // namespace orvelle
