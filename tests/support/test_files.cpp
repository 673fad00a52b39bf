/*
 * Makes, reads and removes files through the wide system calls; the UTF-8 overloads convert the
 * path and hand on to the wide ones. A temporary folder gets its name from the process id and a
 * counter, and goes with all it holds when its object does, so files in it should be closed by
 * then.
 */
#include "tests/support/test_files.h"

#include <windows.h>

#include <stdexcept>

#include "tests/support/folder_listing.h"
#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle::test {

// By the long form of its path, which reaches any depth; a link goes itself, never what it
// leads to.
void RemoveTree(const std::wstring& folder) {
  for (const FolderItem& item : FolderItems(folder)) {
    // A read-only file cannot be deleted, so the attributes are cleared first.
    const std::wstring path = folder + L"\\" + item.name;
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    // A link to a folder carries the directory flag too. DeleteFileW refuses such a link, and
    // RemoveDirectoryW then takes the link alone.
    if (item.isFolder && !item.isLink)
      RemoveTree(path);
    else if (!::DeleteFileW(path.c_str()))
      ::RemoveDirectoryW(path.c_str());
  }
  ::RemoveDirectoryW(folder.c_str());
}

TemporaryFolder::TemporaryFolder() {
  // Sized by asking first: the folder comes from the environment (TMP or TEMP).
  std::wstring base(::GetTempPathW(0, nullptr), L'\0');
  // The first call's count includes the terminating null and this one's does not, so the string is
  // cut to the path itself.
  base.resize(::GetTempPathW(DWORD(base.size()), base.data()));
  static unsigned counter = 0;
  // A name already taken, as by a folder left from an earlier process with this id, moves on to
  // the next number.
  for (;;) {
    widePath_ = base + L"orvelle-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::to_wstring(++counter);
    if (::CreateDirectoryW(widePath_.c_str(), nullptr)) break;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("no temporary folder");
  }
  path_ = Utf8(widePath_);
}

TemporaryFolder::~TemporaryFolder() { RemoveTree(L"\\\\?\\" + widePath_); }

std::string ReadBytes(const std::wstring& path) {
  const afx::UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !::GetFileSizeEx(file.Get(), &size)) return {};
  std::string bytes(size_t(size.QuadPart), '\0');
  DWORD read = 0;
  // An empty file skips the read and gives an empty string, just as an unreadable one does.
  if (!bytes.empty() && !::ReadFile(file.Get(), bytes.data(), DWORD(bytes.size()), &read, nullptr))
    return {};
  bytes.resize(read);
  return bytes;
}

void WriteBytes(const std::wstring& path, std::string_view bytes) {
  // CREATE_ALWAYS empties a file that is there, so shorter bytes leave no tail of the old ones.
  const afx::UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!file || !::WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
      written != bytes.size())
    throw std::runtime_error("cannot write " + Utf8(path) + ": error " +
                             std::to_string(::GetLastError()));
}

// True for a folder as well.
bool FileExists(const std::wstring& path) {
  return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadBytes(const std::string& path) { return ReadBytes(FromUtf8(path)); }
void WriteBytes(const std::string& path, std::string_view bytes) {
  WriteBytes(FromUtf8(path), bytes);
}
bool FileExists(const std::string& path) { return FileExists(FromUtf8(path)); }

}  // namespace orvelle::test
