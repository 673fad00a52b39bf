/*
 * Reads, writes and deletes registry text for the tests, taking UTF-8 and converting it to the
 * wide strings the Windows calls need. Reading answers none when there is no such text, while a
 * write or delete that goes wrong ends in Fail. NoKeptWindowPlace uses the deletion to clear the
 * kept window value at both ends of its life.
 */
#include "tests/e2e/registry_values.h"

#include <algorithm>

#include "tests/e2e/waiting.h"
#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {

// None means the key or value cannot be read or is not REG_SZ; a value that holds empty text gives
// an empty string instead.
std::optional<std::string> RegistryText(HKEY root, const std::string& key,
                                        const std::string& value) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(root, test::FromUtf8(key).c_str(), 0, KEY_QUERY_VALUE, &opened) !=
      ERROR_SUCCESS)
    return {};
  afx::UniqueRegistryKey owned(opened);
  const std::wstring valueName = test::FromUtf8(value);
  // A null name asks for the key's default value.
  const wchar_t* name = value.empty() ? nullptr : valueName.c_str();
  DWORD type = 0, size = 0;
  if (::RegQueryValueExW(opened, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  // The size is in bytes; a value written badly may have an odd one.
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  // One character more than the size needs, so an odd size still fits: 7 bytes give 4 characters,
  // room for 8 bytes.
  DWORD room = DWORD(text.size() * sizeof(wchar_t));
  if (::RegQueryValueExW(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                         &room) != ERROR_SUCCESS)
    return {};
  // The call has set room to the bytes it stored, terminator included if there is one, which the
  // loop below drops.
  text.resize(std::min<size_t>(room / sizeof(wchar_t), text.size()));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return test::Utf8(text);
}

void SetRegistryText(HKEY root, const std::string& key, const std::string& value,
                     const std::string& text) {
  const std::wstring wide = test::FromUtf8(text);
  // The size counts the terminator: "ab" is written as 6 bytes.
  const LSTATUS status = ::RegSetKeyValueW(root, test::FromUtf8(key).c_str(),
                                           test::FromUtf8(value).c_str(), REG_SZ, wide.c_str(),
                                           DWORD((wide.size() + 1) * sizeof(wchar_t)));
  if (status != ERROR_SUCCESS)
    Fail("cannot write the registry value " + key + "\\" + value + ": error " +
         std::to_string(status));
}

void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& value) {
  const LSTATUS status =
      ::RegDeleteKeyValueW(root, test::FromUtf8(key).c_str(), test::FromUtf8(value).c_str());
  // A value already absent is the state wanted, so it is no failure.
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
    Fail("cannot remove the registry value " + key + "\\" + value + ": error " +
         std::to_string(status));
}

void DeleteRegistryTree(HKEY root, const std::string& key) {
  const LSTATUS status = ::RegDeleteTreeW(root, test::FromUtf8(key).c_str());
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
    Fail("cannot remove the registry key " + key + ": error " + std::to_string(status));
}

namespace {
const wchar_t kSettingsKey[] = L"Software\\Orvelle";
const wchar_t kWindowValue[] = L"Window";
}  // namespace

NoKeptWindowPlace::NoKeptWindowPlace() {
  DeleteRegistryValue(HKEY_CURRENT_USER, test::Utf8(kSettingsKey), test::Utf8(kWindowValue));
}

// A destructor must not throw: whatever is left is gone at the next one's start.
NoKeptWindowPlace::~NoKeptWindowPlace() {
  ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, kWindowValue);
}

}  // namespace orvelle::e2e
