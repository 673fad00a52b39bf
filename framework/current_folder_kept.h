// The process's current folder as it was before a file or folder dialog: the dialogs may leave
// it on the folder last shown (the old open dialog does, whatever its flags say), and a
// current folder on a USB stick or card keeps Windows from ejecting it.
#pragma once

#include <windows.h>

#include <string>

namespace afx {

class CurrentFolderKept {
 public:
  CurrentFolderKept() {
    folder_.resize(::GetCurrentDirectoryW(0, nullptr));
    folder_.resize(::GetCurrentDirectoryW(DWORD(folder_.size()), folder_.data()));
  }
  ~CurrentFolderKept() {
    if (!folder_.empty()) ::SetCurrentDirectoryW(folder_.c_str());
  }
  CurrentFolderKept(const CurrentFolderKept&) = delete;
  CurrentFolderKept& operator=(const CurrentFolderKept&) = delete;

 private:
  std::wstring folder_;
};

}  // namespace afx
