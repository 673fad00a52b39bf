// The code page conversions, through MultiByteToWideChar and WideCharToMultiByte.
#include "text_conversion.h"

#include <windows.h>

#include <climits>

namespace orvelle {
namespace {

// The calls count in ints, and a character may take more room in the other form: longer text
// converts to nothing.
constexpr size_t kLongestConvertible = INT_MAX / 2;

std::wstring ToUtf16(UINT codePage, std::string_view text) {
  if (text.empty() || text.size() > kLongestConvertible) return {};
  const int length = static_cast<int>(text.size());
  const int wideLength = ::MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  if (wideLength <= 0) return {};
  std::wstring wide(static_cast<size_t>(wideLength), L'\0');
  ::MultiByteToWideChar(codePage, 0, text.data(), length, &wide[0], wideLength);
  return wide;
}

std::string FromUtf16(UINT codePage, std::wstring_view wide) {
  if (wide.empty() || wide.size() > kLongestConvertible) return {};
  const int length = static_cast<int>(wide.size());
  const int narrowLength =
      ::WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (narrowLength <= 0) return {};
  std::string narrow(static_cast<size_t>(narrowLength), '\0');
  ::WideCharToMultiByte(codePage, 0, wide.data(), length, &narrow[0], narrowLength, nullptr,
                        nullptr);
  return narrow;
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) { return FromUtf16(CP_ACP, ToUtf16(CP_UTF8, utf8)); }

std::wstring AnsiToUtf16(std::string_view ansi) { return ToUtf16(CP_ACP, ansi); }

}  // namespace orvelle
