// Real files in a folder of their own for one test, removed again afterwards. Names are
// wide; the ANSI forms name the same files where the name has an ANSI form.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace orvelle::test {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::wstring& WidePath() const { return widePath_; }
  std::wstring File(const std::wstring& name) const { return widePath_ + L"\\" + name; }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::wstring widePath_;
  std::string path_;
};

// What a folder holds that `pattern` matches, without "." and "..", by wide names: the tests
// leave files named in any script.
struct FolderItem {
  std::wstring name;
  bool isFolder = false;
  bool isLink = false;  // a reparse point: a symbolic link or a junction
};
std::vector<FolderItem> FolderItems(const std::wstring& folder, const std::wstring& pattern = L"*");

std::string ReadBytes(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);
bool FileExists(const std::wstring& path);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

}  // namespace orvelle::test
