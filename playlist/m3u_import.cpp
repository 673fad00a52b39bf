/*
 * Reads a playlist's bytes from disk and passes them to ParseM3u with the playlist's full path and
 * the UTF-8 converter.
 */
#include "m3u_import.h"

#include <windows.h>

#include <climits>

#include "file_io.h"
#include "m3u.h"

namespace orvelle {
namespace {

// Relative paths in the file are resolved against where it is, so its path must be full.
std::string FullPath(const std::string& path) {
  // Without a buffer the call returns the size with the ending NUL, and on success the second call
  // returns the length without it. A second result of needed or more therefore means the buffer
  // was too small, and the path is returned as given.
  const DWORD needed = ::GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::string full(needed, '\0');
  const DWORD length = ::GetFullPathNameA(path.c_str(), needed, &full[0], nullptr);
  if (length == 0 || length >= needed) return path;
  full.resize(length);
  return full;
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) {
  // MultiByteToWideChar fails on a zero length, and the bound keeps the cast to int in range.
  if (utf8.empty() || utf8.size() > INT_MAX / 2) return {};
  const int utf8Length = static_cast<int>(utf8.size());
  const int wideLength = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8Length, nullptr, 0);
  if (wideLength <= 0) return {};
  std::wstring wide(static_cast<size_t>(wideLength), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8Length, &wide[0], wideLength);
  // The length is passed explicitly, so no ending NUL is counted or written and the string has its
  // exact size.
  const int ansiLength =
      ::WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  if (ansiLength <= 0) return {};
  std::string ansi(static_cast<size_t>(ansiLength), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, &ansi[0], ansiLength, nullptr, nullptr);
  return ansi;
}

Outcome ImportM3uFile(const std::string& path, std::vector<std::string>& entries) {
  entries.clear();
  std::string bytes;
  Outcome outcome = ReadWholeFile(path, bytes);
  if (!outcome) return outcome;
  entries = ParseM3u(bytes, FullPath(path), Utf8ToAnsi);
  return outcome;
}

}  // namespace orvelle
