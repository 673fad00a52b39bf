// GetFullPathName asked for the length first, then for the path; and the long form of a path.
#include "full_path.h"

#include <windows.h>

namespace orvelle {

std::optional<std::wstring> FullPathName(const std::wstring& path) {
  const DWORD needed = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return std::nullopt;
  std::wstring full(needed, L'\0');
  const DWORD length = ::GetFullPathNameW(path.c_str(), needed, &full[0], nullptr);
  if (length == 0 || length >= needed) return std::nullopt;
  full.resize(length);
  return full;
}

std::wstring UnlimitedPath(const std::wstring& path) {
  std::optional<std::wstring> full = FullPathName(path);
  if (!full) return path;
  if (full->compare(0, 4, L"\\\\?\\") == 0 || full->compare(0, 4, L"\\\\.\\") == 0) return *full;
  if (full->compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC" + full->substr(1);
  return L"\\\\?\\" + *full;
}

}  // namespace orvelle
