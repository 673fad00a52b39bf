#include "tests/e2e/registry_values.h"

#include <algorithm>

#include "platform/unique_handle.h"
#include "tests/e2e/waiting.h"

namespace orvelle::e2e {

std::optional<std::string> RegistryText(HKEY root, const std::string& key,
                                        const std::string& value) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return {};
  afx::UniqueRegistryKey owned(opened);
  const char* name = value.empty() ? nullptr : value.c_str();
  DWORD type = 0, size = 0;
  if (::RegQueryValueExA(opened, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  std::string text(size, '\0');
  if (::RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                         &size) != ERROR_SUCCESS)
    return {};
  text.resize(std::min<size_t>(size, text.size()));
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

void DeleteRegistryTree(HKEY root, const std::string& key) {
  const LSTATUS status = ::RegDeleteTreeA(root, key.c_str());
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
    Fail("cannot remove the registry key " + key + ": error " + std::to_string(status));
}

}  // namespace orvelle::e2e
