// What a folder holds, as FindFirstFile lists it, by wide names: the tests leave files named
// in any script.
#pragma once

#include <string>
#include <vector>

namespace orvelle::test {

struct FolderItem {
  std::wstring name;
  bool isFolder = false;
  bool isLink = false;  // a reparse point: a symbolic link or a junction
};
// The items of `folder` that `pattern` matches, without "." and "..", in the system's order;
// none when the folder cannot be read.
std::vector<FolderItem> FolderItems(const std::wstring& folder, const std::wstring& pattern = L"*");
// The names of everything in `folder`, in UTF-8 as the folder is, sorted.
std::vector<std::string> FilesIn(const std::string& folder);

}  // namespace orvelle::test
