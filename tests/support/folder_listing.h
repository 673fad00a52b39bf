// What a folder holds, as FindFirstFile lists it; names and paths in UTF-8.
#pragma once

#include <string>
#include <vector>

namespace orvelle::test {

struct FolderEntry {
  std::string name;
  bool isFolder = false;
};
// The entries of `folder` that `pattern` matches, without "." and "..", in the system's
// order; none when the folder cannot be read.
std::vector<FolderEntry> FolderEntries(const std::string& folder, const std::string& pattern = "*");
// The names of everything in `folder`, sorted.
std::vector<std::string> FilesIn(const std::string& folder);

}  // namespace orvelle::test
