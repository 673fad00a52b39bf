#include "tests/support/folder_listing.h"

#include <windows.h>

#include <algorithm>

#include "platform/unique_handle.h"

namespace orvelle::test {

std::vector<FolderEntry> FolderEntries(const std::string& folder, const std::string& pattern) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAA found;
  const afx::UniqueSearch search(::FindFirstFileA((folder + "\\" + pattern).c_str(), &found));
  if (!search) return entries;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..")
      entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (::FindNextFileA(search.Get(), &found));
  return entries;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : FolderEntries(folder)) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace orvelle::test
