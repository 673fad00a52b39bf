// The registry entries a test reads and clears away, their names and texts in UTF-8.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace orvelle::e2e {

// The text of a string value (the key's default value when `value` is empty), or nothing
// when the key or the value is missing or not a string.
std::optional<std::string> RegistryText(HKEY root, const std::string& key,
                                        const std::string& value = "");
// Writes string value `value` of `key`, making the key if need be.
void SetRegistryText(HKEY root, const std::string& key, const std::string& value,
                     const std::string& text);
// Removes one value; nothing when it or its key is missing.
void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& value);
// Removes the key with everything below it; nothing when it is missing.
void DeleteRegistryTree(HKEY root, const std::string& key);

// Orvelle's kept settings (HKEY_CURRENT_USER\Software\Orvelle, values Window, KeepSorted,
// ExportTrackInformation, RecentFiles and PlayInMediaPlayer) removed now, unless `now` is
// false, and again when this goes: a copy started meanwhile comes up at its template's size
// and place with its list kept sorted, no recent files and its first choice of player, and no
// later test starts where this one's copy ended.
class NoKeptSettings {
 public:
  explicit NoKeptSettings(bool now = true);
  ~NoKeptSettings();
  NoKeptSettings(const NoKeptSettings&) = delete;
  NoKeptSettings& operator=(const NoKeptSettings&) = delete;
};
// Whether Orvelle keeps its list sorted at its next start, as the registry tells it: nothing
// when it holds no choice.
std::optional<std::string> KeepSortedRegistryText();
// Which player Orvelle plays with at its next start, as the registry tells it ("1" Windows
// Media Player, "0" the type's program): nothing when it holds no choice.
std::optional<std::string> PlayerChoiceRegistryText();
// The recent files as the registry keeps them for Orvelle's File menu, one a line; nothing
// when it keeps none.
std::optional<std::string> RecentFilesRegistryText();

}  // namespace orvelle::e2e
