// Writes the registry entries of a class this executable serves, for the current user.
#include "class_registration.h"

#include <objbase.h>

#include <cwchar>
#include <string>

#include "platform/unique_handle.h"
#include "win_app.h"

namespace afx {
namespace {

struct ClassEntry {
  std::string key;
  std::string value;
};

bool SetDefaultValue(HKEY root, const std::string& subKey, const std::string& value) {
  HKEY opened = nullptr;
  if (::RegCreateKeyExA(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return false;
  UniqueRegistryKey key(opened);
  return ::RegSetValueExA(key.Get(), nullptr, 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.c_str()),
                          DWORD(value.size() + 1)) == ERROR_SUCCESS;
}

std::string DefaultValue(HKEY root, const std::string& subKey) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExA(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return {};
  UniqueRegistryKey key(opened);
  DWORD size = 0, type = 0;
  if (::RegQueryValueExA(key.Get(), nullptr, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  std::string value(size, '\0');
  if (::RegQueryValueExA(key.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &size) != ERROR_SUCCESS)
    return {};
  value.resize(strnlen(value.c_str(), size));
  return value;
}

// The CLSID in its registry form, {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}.
std::string ClsidText(REFCLSID clsid) {
  wchar_t wide[40] = {};  // 38 characters and the terminating zero
  ::StringFromGUID2(clsid, wide, 40);
  return std::string(wide, wide + wcslen(wide));
}

}  // namespace

bool RegisterServerClass(REFCLSID clsid, const char* progId) {
  const std::string clsidText = ClsidText(clsid);
  const std::string progIdText = progId;
  const std::string server = "\"" + AfxGetModulePath() + "\" /Automation";
  const ClassEntry entries[] = {
      {progIdText, progIdText},
      {progIdText + "\\CLSID", clsidText},
      {"CLSID\\" + clsidText, progIdText},
      {"CLSID\\" + clsidText + "\\ProgID", progIdText},
      {"CLSID\\" + clsidText + "\\LocalServer32", server},
  };
  // Per user, which needs no administrator rights; Windows shows these through
  // HKEY_CLASSES_ROOT. Where it does not (Wine), write them there too.
  HKEY opened = nullptr;
  if (::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Classes", 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return false;
  UniqueRegistryKey userClasses(opened);
  bool ok = true;
  for (const ClassEntry& entry : entries) ok &= SetDefaultValue(userClasses.Get(), entry.key, entry.value);
  bool shown = true;
  for (const ClassEntry& entry : entries) shown &= DefaultValue(HKEY_CLASSES_ROOT, entry.key) == entry.value;
  if (!shown)
    for (const ClassEntry& entry : entries) ok &= SetDefaultValue(HKEY_CLASSES_ROOT, entry.key, entry.value);
  return ok;
}

}  // namespace afx
