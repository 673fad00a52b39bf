#include "registry_text.h"

namespace afx {

std::optional<std::wstring> ReadRegistryText(HKEY root, const wchar_t* subkey, const wchar_t* name) {
  // RRF_RT_REG_SZ takes a REG_EXPAND_SZ too: the call fills its variables in and then takes it
  // for a REG_SZ. The value may grow between asking its size and reading it: ask again.
  const DWORD types = RRF_RT_REG_SZ;
  for (;;) {
    DWORD bytes = 0;
    if (::RegGetValueW(root, subkey, name, types, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
      return std::nullopt;
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = DWORD(value.size() * sizeof(wchar_t));
    const LSTATUS status = ::RegGetValueW(root, subkey, name, types, nullptr, value.data(), &bytes);
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) return std::nullopt;
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value;
  }
}

LSTATUS WriteRegistryText(HKEY root, const wchar_t* subkey, const wchar_t* name,
                          const std::wstring& text) {
  return ::RegSetKeyValueW(root, subkey, name, REG_SZ, text.c_str(),
                           DWORD((text.size() + 1) * sizeof(wchar_t)));
}

}  // namespace afx
