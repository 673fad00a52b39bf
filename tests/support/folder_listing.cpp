/*
 * Walks one folder with a FindFirstFileW search and turns what it finds into items. The sorted
 * list of names is built on that walk with the default pattern, so it names folders and links
 * along with files.
 */
#include "tests/support/folder_listing.h"

#include <windows.h>

#include <algorithm>

#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle::test {

std::vector<FolderItem> FolderItems(const std::wstring& folder, const std::wstring& pattern) {
  std::vector<FolderItem> items;
  WIN32_FIND_DATAW found;
  const afx::UniqueSearch search(::FindFirstFileW((folder + L"\\" + pattern).c_str(), &found));
  // The first item is in `found` once the search opens, so stepping on comes after the body; a
  // search that did not open gives no items.
  for (bool more = bool(search); more; more = ::FindNextFileW(search.Get(), &found)) {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..")
      items.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                       (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
  }
  return items;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderItem& item : FolderItems(FromUtf8(folder))) names.push_back(Utf8(item.name));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace orvelle::test
