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
  std::wstring key;
  std::wstring value;
};

bool SetDefaultValue(HKEY root, const std::wstring& subKey, const std::wstring& value) {
  HKEY opened = nullptr;
  if (::RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return false;
  UniqueRegistryKey key(opened);
  // The size in bytes, the terminating zero counted.
  return ::RegSetValueExW(key.Get(), nullptr, 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.c_str()),
                          DWORD((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

std::wstring DefaultValue(HKEY root, const std::wstring& subKey) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
    return {};
  UniqueRegistryKey key(opened);
  DWORD size = 0, type = 0;
  if (::RegQueryValueExW(key.Get(), nullptr, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  // The size is in bytes; the value need not end with a zero.
  std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
  if (::RegQueryValueExW(key.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &size) != ERROR_SUCCESS)
    return {};
  value.resize(wcsnlen(value.c_str(), size / sizeof(wchar_t)));
  return value;
}

// The CLSID in its registry form, {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}.
std::wstring ClsidText(REFCLSID clsid) {
  wchar_t text[40] = {};  // 38 characters and the terminating zero
  ::StringFromGUID2(clsid, text, 40);
  return text;
}

}  // namespace

bool RegisterServerClass(REFCLSID clsid, const wchar_t* progId) {
  const std::wstring clsidText = ClsidText(clsid);
  const std::wstring progIdText = progId;
  // From the wide path: a folder whose name the ANSI code page lacks works too.
  const std::wstring server = L"\"" + AfxGetModulePath() + L"\" /Automation";
  const ClassEntry entries[] = {
      {progIdText, progIdText},
      {progIdText + L"\\CLSID", clsidText},
      {L"CLSID\\" + clsidText, progIdText},
      {L"CLSID\\" + clsidText + L"\\ProgID", progIdText},
      {L"CLSID\\" + clsidText + L"\\LocalServer32", server},
  };
  // Per user, which needs no administrator rights; Windows shows these through
  // HKEY_CLASSES_ROOT. Where it does not (Wine), write them there too.
  HKEY opened = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS)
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
