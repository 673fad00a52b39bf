#include "test_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/unique_handle.h"
#include "tests/support/text_conversion.h"

namespace orvelle::test {
namespace {

// Wide and in the long form, for names of any script and paths of any length; a link goes
// itself, never what it leads to.
void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  const afx::UniqueSearch search(::FindFirstFileW((folder + L"\\*").c_str(), &found));
  if (search) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      const DWORD kind = found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
      if (kind == FILE_ATTRIBUTE_DIRECTORY) RemoveTree(path);
      else if (!::DeleteFileW(path.c_str())) ::RemoveDirectoryW(path.c_str());
    } while (::FindNextFileW(search.Get(), &found));
  }
  ::RemoveDirectoryW(folder.c_str());
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  // Sized by asking first: the folder comes from the environment (TMP or TEMP).
  std::string base(::GetTempPathA(0, nullptr), '\0');
  base.resize(::GetTempPathA(DWORD(base.size()), base.data()));
  static unsigned counter = 0;
  for (;;) {
    path_ = base + "orvelle-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
            std::to_string(++counter);
    if (::CreateDirectoryA(path_.c_str(), nullptr)) return;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("no temporary folder");
  }
}

TemporaryFolder::~TemporaryFolder() { RemoveTree(L"\\\\?\\" + Wide(path_)); }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

bool FileExists(const std::string& path) {
  return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace orvelle::test
