/*
 * Looks up folder paths through the shell or the environment, giving nothing when the lookup
 * fails.
 */
#include "system_folders.h"

#include "win32/unique_handle.h"

namespace orvelle {

std::optional<std::wstring> KnownFolder(REFKNOWNFOLDERID id) {
  afx::UniqueTaskText path;
  if (FAILED(::SHGetKnownFolderPath(id, 0, nullptr, path.Put())) || !path) return std::nullopt;
  return std::wstring(path.Get());
}

std::optional<std::wstring> EnvironmentFolder(const wchar_t* name) {
  const DWORD needed = ::GetEnvironmentVariableW(name, nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::wstring value(needed, L'\0');
  const DWORD length = ::GetEnvironmentVariableW(name, &value[0], needed);
  // The first count includes the ending null, this one does not: 5, then 4 for "C:\X". A larger
  // one means the value grew in between.
  if (length == 0 || length >= needed) return std::nullopt;
  value.resize(length);
  return value;
}

}  // namespace orvelle
