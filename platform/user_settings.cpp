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

}  // namespace orvelle
