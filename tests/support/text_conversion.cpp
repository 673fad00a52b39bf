/*
 * Converts by asking the system for the size and then filling a string of that size; only the way
 * from ANSI makes room for the most units possible and cuts back. ANSI text reaches UTF-8 by way
 * of UTF-16.
 */
#include "tests/support/text_conversion.h"

#include <windows.h>

namespace orvelle::test {
namespace {

std::string Narrow(std::wstring_view wide, UINT codePage) {
  // The system call fails on a length of zero, so empty text returns before it.
  if (wide.empty()) return {};
  const int size = ::WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string narrow(size_t(size), '\0');
  ::WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), narrow.data(), size, nullptr,
                        nullptr);
  return narrow;
}

}  // namespace

std::wstring FromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(size_t(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), size);
  return wide;
}

std::wstring Wide(std::string_view ansi) {
  std::wstring wide;
  WideInto(ansi, wide);
  return wide;
}

void WideInto(std::string_view ansi, std::wstring& wide) {
  // No code page makes more than one UTF-16 unit of a byte, so one call does.
  wide.resize(ansi.size());
  if (ansi.empty()) return;
  // A double-byte code page makes fewer units than bytes, so the string is cut to the count
  // returned.
  wide.resize(size_t(::MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), wide.data(),
                                           int(wide.size()))));
}

// Characters the code page lacks are replaced, so this way can lose text.
std::string Ansi(std::wstring_view wide) { return Narrow(wide, CP_ACP); }

std::string Utf8(std::wstring_view wide) { return Narrow(wide, CP_UTF8); }

std::string Utf8(std::string_view ansi) { return Utf8(Wide(ansi)); }

}  // namespace orvelle::test
