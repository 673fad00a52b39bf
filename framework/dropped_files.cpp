/*
 * Copies the paths out of a drop handle without releasing it.
 */
#include "dropped_files.h"

namespace afx {

std::vector<std::wstring> DroppedFiles(HDROP drop) {
  std::vector<std::wstring> paths;
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  paths.reserve(count);
  for (UINT i = 0; i < count; ++i) {
    // The length excludes the terminator: C:\a.txt gives 8, so 9 are allocated and resize returns
    // to 8.
    std::wstring path(::DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    path.resize(::DragQueryFileW(drop, i, path.data(), UINT(path.size())));
    paths.push_back(std::move(path));
  }
  return paths;
}

}  // namespace afx
