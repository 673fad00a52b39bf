#include "order_setting.h"

#include <optional>
#include <string>

#include "platform/user_settings.h"

namespace orvelle {
namespace {
constexpr wchar_t kKeepSortedValue[] = L"KeepSorted";
}  // namespace

bool KeptSortedSetting() {
  const std::optional<std::wstring> text = ReadUserSetting(kKeepSortedValue);
  return !text || *text != L"0";
}

DWORD KeepSortedSetting(bool sorted) { return WriteUserSetting(kKeepSortedValue, sorted ? L"1" : L"0"); }

}  // namespace orvelle
