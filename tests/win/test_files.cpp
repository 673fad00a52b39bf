#include "test_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/support/folder_listing.h"
#include "tests/support/text_conversion.h"

namespace orvelle::test {
namespace {

void RemoveTree(const std::string& folder) {
  for (const FolderEntry& entry : FolderEntries(folder)) {
    // The listing names them in UTF-8, as the end-to-end tests make them in any script.
    const std::string path = folder + "\\" + entry.name;
    const std::wstring widePath = FromUtf8(path);
    ::SetFileAttributesW(widePath.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (entry.isFolder)
      RemoveTree(path);
    else
      ::DeleteFileW(widePath.c_str());
  }
  ::RemoveDirectoryW(FromUtf8(folder).c_str());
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

TemporaryFolder::~TemporaryFolder() { RemoveTree(path_); }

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
