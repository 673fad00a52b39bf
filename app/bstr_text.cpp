#include "bstr_text.h"

#include <windows.h>

#include "platform/text_conversion.h"

namespace orvelle {

std::string EntryText(BSTR text) {
  const int length = int(::SysStringLen(text));
  if (length == 0) return {};
  const int size = ::WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string entry(size_t(size > 0 ? size : 0), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text, length, entry.data(), size, nullptr, nullptr);
  return entry;
}

std::wstring WideText(const std::string& entry) { return AnsiToUtf16(entry); }

BSTR NewBstr(const std::string& entry) {
  const std::wstring wide = WideText(entry);
  return ::SysAllocStringLen(wide.data(), UINT(wide.size()));
}

}  // namespace orvelle
