// GetFullPathName asked for the length first, then for the path.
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

}  // namespace orvelle
