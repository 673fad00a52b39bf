#include "user_settings.h"

#include "win32/unique_handle.h"

namespace orvelle {
namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\Orvelle";

}  // namespace

std::optional<std::wstring> ReadUserSetting(const wchar_t* name) {
  afx::UniqueRegistryKey key;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, key.Put()) !=
      ERROR_SUCCESS)
    return std::nullopt;
  // The value may change between asking its size and reading it: ask again until it fits.
  for (;;) {
    DWORD type = 0, bytes = 0;
    if (::RegQueryValueExW(key.Get(), name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
        type != REG_SZ)
      return std::nullopt;
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD filled = DWORD(text.size() * sizeof(wchar_t));
    const LSTATUS read = ::RegQueryValueExW(key.Get(), name, nullptr, &type,
                                            reinterpret_cast<BYTE*>(text.data()), &filled);
    if (read == ERROR_MORE_DATA) continue;
    if (read != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
    // A stored string need not end in a zero; it ends at the first one or at its length.
    text.resize(filled / sizeof(wchar_t));
    if (const size_t end = text.find(L'\0'); end != std::wstring::npos) text.resize(end);
    return text;
  }
}

DWORD WriteUserSetting(const wchar_t* name, const std::wstring& text) {
  afx::UniqueRegistryKey key;
  const LSTATUS made = ::RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0,
                                         KEY_SET_VALUE, nullptr, key.Put(), nullptr);
  if (made != ERROR_SUCCESS) return DWORD(made);
  return DWORD(::RegSetValueExW(key.Get(), name, 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(text.c_str()),
                                DWORD((text.size() + 1) * sizeof(wchar_t))));
}

}  // namespace orvelle
