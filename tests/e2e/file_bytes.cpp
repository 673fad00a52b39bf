/*
 * Reads and writes whole files through the Windows API, converting UTF-8 paths to UTF-16 first.
 * Reading answers a failure with an empty string, while writing throws.
 */
#include "tests/e2e/file_bytes.h"

#include <windows.h>

#include "platform/unique_handle.h"
#include "tests/e2e/waiting.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {

std::string ReadBytes(const std::string& path) {
  // Sharing everything lets a file be read that the program still has open, even for writing or
  // deletion.
  const afx::UniqueFile file(::CreateFileW(test::FromUtf8(path).c_str(), GENERIC_READ,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  // A missing file and an empty one both give an empty string; FileExists tells them apart.
  if (!file || !::GetFileSizeEx(file.Get(), &size)) return {};
  std::string bytes(size_t(size.QuadPart), '\0');
  DWORD read = 0;
  if (!bytes.empty() && !::ReadFile(file.Get(), bytes.data(), DWORD(bytes.size()), &read, nullptr))
    return {};
  // The file may have shrunk since its size was taken.
  bytes.resize(read);
  return bytes;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  const afx::UniqueFile file(::CreateFileW(test::FromUtf8(path).c_str(), GENERIC_WRITE, 0,
                                           nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!file || !::WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
      written != bytes.size())
    Fail("cannot write " + path + ": error " + std::to_string(::GetLastError()));
}

bool FileExists(const std::string& path) {
  // True for a folder too.
  return ::GetFileAttributesW(test::FromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace orvelle::e2e
