// The walk through a folder tree with FindFirstFileEx, one folder at a time.
#include "folder_walk.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "full_path.h"
#include "system_error.h"
#include "unique_handle.h"

namespace orvelle {
namespace {

// A folder as the file system knows it, whatever path led to it.
using FolderIdentity = std::tuple<DWORD, DWORD, DWORD>;  // volume, index high, index low

std::optional<FolderIdentity> IdentityOf(const std::wstring& unlimitedPath) {
  const afx::UniqueFile folder(::CreateFileW(
      unlimitedPath.c_str(), FILE_READ_ATTRIBUTES,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!folder || !::GetFileInformationByHandle(folder.Get(), &information)) return std::nullopt;
  return FolderIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                        information.nFileIndexLow};
}

std::wstring Joined(const std::wstring& folder, const wchar_t* name) {
  if (!folder.empty() && folder.back() == L'\\') return folder + name;
  return folder + L"\\" + name;
}

bool IsDotOrDotDot(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// A folder still to list: its path as the files get it, and as the calls take it.
struct Pending {
  std::wstring path;
  std::wstring unlimited;
};

class Walk {
 public:
  Walk(const FileNameFilter& wanted, const WalkProgress& progress)
      : wanted_(wanted), progress_(progress) {}

  FolderTree Run(const std::wstring& folder) {
    const std::wstring full = FullPathName(folder).value_or(folder);
    pending_.push_back({full, UnlimitedPath(full)});
    while (!pending_.empty()) {
      Pending next = std::move(pending_.back());
      pending_.pop_back();
      if (progress_ && !progress_(tree_.files.size(), next.path)) break;
      List(next);
    }
    return std::move(tree_);
  }

 private:
  void List(const Pending& folder) {
    if (const std::optional<FolderIdentity> identity = IdentityOf(folder.unlimited)) {
      if (!visited_.insert(*identity).second) return;
    }
    WIN32_FIND_DATAW found;
    const afx::UniqueSearch search(::FindFirstFileExW(Joined(folder.unlimited, L"*").c_str(),
                                                      FindExInfoBasic, &found,
                                                      FindExSearchNameMatch, nullptr,
                                                      FIND_FIRST_EX_LARGE_FETCH));
    if (!search) {
      // A drive's root may hold nothing at all, not even "." and "..".
      if (::GetLastError() != ERROR_FILE_NOT_FOUND) Unlisted(folder);
      return;
    }
    // Listed in reverse, the subfolders come out of the stack in the order they were found.
    const size_t firstSubfolder = pending_.size();
    do {
      if (IsDotOrDotDot(found.cFileName)) continue;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        pending_.push_back({Joined(folder.path, found.cFileName),
                            Joined(folder.unlimited, found.cFileName)});
      } else if (wanted_(found.cFileName)) {
        tree_.files.push_back(Joined(folder.path, found.cFileName));
      }
    } while (::FindNextFileW(search.Get(), &found));
    if (::GetLastError() != ERROR_NO_MORE_FILES) Unlisted(folder);
    std::reverse(pending_.begin() + std::ptrdiff_t(firstSubfolder), pending_.end());
  }

  void Unlisted(const Pending& folder) { tree_.unlisted.push_back({folder.path, LastErrorFailure()}); }

  const FileNameFilter& wanted_;
  const WalkProgress& progress_;
  std::vector<Pending> pending_;
  std::set<FolderIdentity> visited_;
  FolderTree tree_;
};

}  // namespace

FolderTree WalkFolderTree(const std::wstring& folder, const FileNameFilter& wanted,
                          const WalkProgress& progress) {
  return Walk(wanted, progress).Run(folder);
}

}  // namespace orvelle
