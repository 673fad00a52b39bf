/*
 * Reads, writes and removes registry values for tests, turning UTF-8 into the wide text the
 * registry calls take and back. A missing entry reads as nothing and counts as already removed,
 * while other errors in writing or removing go to Fail with the key and the error number.
 * NoKeptSettings builds on this to clear Orvelle's settings around a test, and the last three
 * functions read single settings from the same key.
 */
#include "tests/driver/registry_values.h"

#include <algorithm>

#include "tests/driver/waiting.h"
#include "tests/support/text_conversion.h"
#include "win32/registry_text.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {

std::optional<std::string> RegistryText(HKEY root, const std::string& key,
                                        const std::string& value) {
  const std::wstring valueName = test::FromUtf8(value);
  // A null name asks for the key's default value, so an empty name becomes null here.
  const std::optional<std::wstring> text = afx::ReadRegistryText(
      root, test::FromUtf8(key).c_str(), value.empty() ? nullptr : valueName.c_str());
  if (!text) return std::nullopt;
  return test::Utf8(*text);
}

void SetRegistryText(HKEY root, const std::string& key, const std::string& value,
                     const std::string& text) {
  const LSTATUS status = afx::WriteRegistryText(root, test::FromUtf8(key).c_str(),
                                                test::FromUtf8(value).c_str(), test::FromUtf8(text));
  if (status != ERROR_SUCCESS)
    Fail("cannot write the registry value " + key + "\\" + value + ": error " +
         std::to_string(status));
}

void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& value) {
  const LSTATUS status =
      ::RegDeleteKeyValueW(root, test::FromUtf8(key).c_str(), test::FromUtf8(value).c_str());
  // Accepting a missing value or key lets NoKeptSettings start where Orvelle has kept nothing yet.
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
// The constructor and the destructor both go by this list: a setting left out of it would pass
// from one test to the next. The key itself and its other values stay.
const wchar_t* const kKeptValues[] = {L"Window", L"KeepSorted", L"ExportTrackInformation",
                                      L"RecentFiles", L"PlayInMediaPlayer"};
}  // namespace

NoKeptSettings::NoKeptSettings(bool now) {
  // Skips the removal at the start only; the destructor still clears the values.
  if (!now) return;
  for (const wchar_t* value : kKeptValues)
    DeleteRegistryValue(HKEY_CURRENT_USER, test::Utf8(kSettingsKey), test::Utf8(value));
}

// A destructor must not throw: whatever is left is gone at the next one's start.
NoKeptSettings::~NoKeptSettings() {
  // Calls the API directly, since DeleteRegistryValue may end in Fail, and ignores the status.
  for (const wchar_t* value : kKeptValues) ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, value);
}

std::optional<std::string> KeepSortedRegistryText() {
  return RegistryText(HKEY_CURRENT_USER, test::Utf8(kSettingsKey), "KeepSorted");
}

std::optional<std::string> PlayerChoiceRegistryText() {
  return RegistryText(HKEY_CURRENT_USER, test::Utf8(kSettingsKey), "PlayInMediaPlayer");
}

std::optional<std::string> RecentFilesRegistryText() {
  return RegistryText(HKEY_CURRENT_USER, test::Utf8(kSettingsKey), "RecentFiles");
}

}  // namespace orvelle::e2e
