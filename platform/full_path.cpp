// GetFullPathName asked for the length first, then for the path; and the long form of a path.
#include "full_path.h"

#include <windows.h>

namespace orvelle {
namespace {

// The ANSI and the wide call are asked alike: the length first, then the path.
template <class Char, class GetFullPathName>
std::optional<std::basic_string<Char>> Asked(GetFullPathName getFullPathName,
                                             const std::basic_string<Char>& path) {
  const DWORD needed = getFullPathName(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return std::nullopt;
  std::basic_string<Char> full(needed, Char());
  const DWORD length = getFullPathName(path.c_str(), needed, &full[0], nullptr);
  if (length == 0 || length >= needed) return std::nullopt;
  full.resize(length);
  return full;
}

}  // namespace

std::optional<std::string> FullPathName(const std::string& path) {
  return Asked(::GetFullPathNameA, path);
}

std::optional<std::wstring> FullPathName(const std::wstring& path) {
  return Asked(::GetFullPathNameW, path);
}

std::wstring UnlimitedPath(const std::wstring& path) {
  std::optional<std::wstring> full = FullPathName(path);
  if (!full) return path;
  if (full->compare(0, 4, L"\\\\?\\") == 0 || full->compare(0, 4, L"\\\\.\\") == 0) return *full;
  if (full->compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC" + full->substr(1);
  return L"\\\\?\\" + *full;
}

}  // namespace orvelle
