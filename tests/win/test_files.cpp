/*
 * Makes real files and folders for tests through Win32 and the C runtime. A folder with a name not
 * yet taken is created under the temporary path, and its tree is deleted with the object. The ANSI
 * overloads convert the path and call the wide ones, which do the work. Failing to make the folder
 * or write a file throws, whereas reading a file that cannot be opened gives an empty string.
 */
#include "test_files.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/unique_handle.h"
#include "tests/support/text_conversion.h"

namespace orvelle::test {
namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using UniqueStdFile = std::unique_ptr<FILE, FileCloser>;

// By the long form of its path, which reaches any depth; a link goes itself, never what it
// leads to.
void RemoveTree(const std::wstring& folder) {
  // The list is complete and its search closed before the first deletion; an open search handle
  // would keep the folder from going.
  for (const FolderItem& item : FolderItems(folder)) {
    const std::wstring path = folder + L"\\" + item.name;
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    // DeleteFileW fails on a link to a folder, which RemoveDirectoryW then takes away.
    if (item.isFolder && !item.isLink)
      RemoveTree(path);
    else if (!::DeleteFileW(path.c_str()))
      ::RemoveDirectoryW(path.c_str());
  }
  ::RemoveDirectoryW(folder.c_str());
}

}  // namespace

std::vector<FolderItem> FolderItems(const std::wstring& folder, const std::wstring& pattern) {
  std::vector<FolderItem> items;
  WIN32_FIND_DATAW found;
  const afx::UniqueSearch search(::FindFirstFileW((folder + L"\\" + pattern).c_str(), &found));
  // The opened search has already put its first match in `found`, so that one is handled before
  // the next is fetched.
  for (bool more = bool(search); more; more = ::FindNextFileW(search.Get(), &found)) {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..")
      items.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                       (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
  }
  return items;
}

TemporaryFolder::TemporaryFolder() {
  // Sized by asking first: the folder comes from the environment (TMP or TEMP).
  std::wstring base(::GetTempPathW(0, nullptr), L'\0');
  // The first call counted the terminating null, the second does not, so this drops it.
  base.resize(::GetTempPathW(DWORD(base.size()), base.data()));
  static unsigned counter = 0;
  for (;;) {
    // The process id separates runs at the same time, the counter the folders of one run.
    widePath_ = base + L"orvelle-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::to_wstring(++counter);
    if (::CreateDirectoryW(widePath_.c_str(), nullptr)) break;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("no temporary folder");
  }
  path_ = Ansi(widePath_);
}

TemporaryFolder::~TemporaryFolder() { RemoveTree(L"\\\\?\\" + widePath_); }

std::string ReadBytes(const std::wstring& path) {
  std::string bytes;
  UniqueStdFile file(::_wfopen(path.c_str(), L"rb"));
  if (!file) return bytes;
  char chunk[65536];
  for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;)
    bytes.append(chunk, read);
  return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  UniqueStdFile file(::_wfopen(path.c_str(), L"wb"));
  // Closing writes out the buffered bytes, so its result counts too; release() prevents a second
  // close.
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fclose(file.release()) != 0)
    throw std::runtime_error("cannot write " + Utf8(path));
}

bool FileExists(const std::wstring& path) {
  return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadBytes(const std::string& path) { return ReadBytes(Wide(path)); }

void WriteBytes(const std::string& path, const std::string& bytes) {
  WriteBytes(Wide(path), bytes);
}

bool FileExists(const std::string& path) { return FileExists(Wide(path)); }

}  // namespace orvelle::test
