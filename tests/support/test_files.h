// Real files the tests make and read, and a folder of their own for one test, removed again
// afterwards. Every path comes wide or in UTF-8: the tests name files in any script.
#pragma once

#include <string>
#include <string_view>

namespace orvelle::test {

// Removes the folder and all it holds; give the long form (\\?\) to reach any depth.
void RemoveTree(const std::wstring& folder);

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::wstring& WidePath() const { return widePath_; }
  std::wstring File(const std::wstring& name) const { return widePath_ + L"\\" + name; }
  // In UTF-8.
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::wstring widePath_;
  std::string path_;
};

// Empty when the file cannot be read; it is read even while another program has it open.
std::string ReadBytes(const std::wstring& path);
std::string ReadBytes(const std::string& path);
// Throws when the file cannot be written.
void WriteBytes(const std::wstring& path, std::string_view bytes);
void WriteBytes(const std::string& path, std::string_view bytes);
bool FileExists(const std::wstring& path);
bool FileExists(const std::string& path);

}  // namespace orvelle::test
