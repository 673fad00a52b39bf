#include "user_settings.h"

#include "win32/registry_text.h"

namespace orvelle {
namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\Orvelle";

}  // namespace

std::optional<std::wstring> ReadUserSetting(const wchar_t* name) {
  return afx::ReadRegistryText(HKEY_CURRENT_USER, kSettingsKey, name);
}

DWORD WriteUserSetting(const wchar_t* name, const std::wstring& text) {
  return DWORD(afx::WriteRegistryText(HKEY_CURRENT_USER, kSettingsKey, name, text));
}

bool ReadUserSwitch(const wchar_t* name) { return ReadUserSetting(name).value_or(L"1") != L"0"; }

DWORD WriteUserSwitch(const wchar_t* name, bool on) { return WriteUserSetting(name, on ? L"1" : L"0"); }

}  // namespace orvelle
