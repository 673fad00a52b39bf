/*
 * Reads and writes one yes-or-no user setting, both ways through the same value name so they
 * agree.
 */
#include "order_setting.h"

#include "platform/user_settings.h"

namespace orvelle {
namespace {
constexpr wchar_t kKeepSortedValue[] = L"KeepSorted";
}  // namespace

bool KeptSortedSetting() { return ReadUserSwitch(kKeepSortedValue); }

DWORD KeepSortedSetting(bool sorted) { return WriteUserSwitch(kKeepSortedValue, sorted); }

}  // namespace orvelle
