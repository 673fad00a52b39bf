// The walk through a folder tree with FindFirstFileEx, one folder at a time.
#include "folder_walk.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <utility>

#include "file_names.h"
#include "full_path.h"
#include "playlist/reparse_points.h"
#include "system_error.h"
#include "win32/unique_handle.h"

namespace orvelle {
namespace {

// A folder as the file system knows it, whatever path led to it: its volume and its 128-bit
// file id. ReFS and some network file systems reuse the low 64 bits, which is all the older
// call gives; that call serves only where the file system gives no 128-bit id (Windows 7).
using FolderIdentity = std::pair<ULONGLONG, std::array<BYTE, 16>>;

// FILE_ID_INFO and its class, which the headers give only to programs for Windows 8 and later;
// Windows 7 answers the class with an error.
struct FileIdInformation {
  ULONGLONG volumeSerialNumber;
  BYTE fileId[16];
};
constexpr auto kFileIdInfo = FILE_INFO_BY_HANDLE_CLASS(18);

std::optional<FolderIdentity> FileIdOf(HANDLE folder) {
  FileIdInformation information{};
  if (!::GetFileInformationByHandleEx(folder, kFileIdInfo, &information, sizeof information))
    return std::nullopt;
  FolderIdentity identity{information.volumeSerialNumber, {}};
  std::memcpy(identity.second.data(), information.fileId, identity.second.size());
  // A file system that keeps no ids answers with zeros for every folder.
  const bool none = std::all_of(identity.second.begin(), identity.second.end(),
                                [](BYTE b) { return b == 0; });
  if (none) return std::nullopt;
  return identity;
}

std::optional<FolderIdentity> FileIndexOf(HANDLE folder) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(folder, &information)) return std::nullopt;
  // In the 128-bit id's place as FileIdInfo gives it on NTFS: the 64-bit index, low bytes first.
  const ULONGLONG index = (ULONGLONG(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
  // Zero is no index: a file system that keeps none (some network and FAT drivers) answers
  // so for every folder, and every folder after the first would look visited.
  if (index == 0) return std::nullopt;
  FolderIdentity identity{information.dwVolumeSerialNumber, {}};
  std::memcpy(identity.second.data(), &index, sizeof index);
  return identity;
}

// A reparse point the walk goes into is opened as itself: nothing a filter keeps behind it (a
// cloud folder's contents) is fetched for it.
std::optional<FolderIdentity> IdentityOf(const std::wstring& unlimitedPath, bool reparsePoint) {
  const afx::UniqueFile folder(::CreateFileW(
      unlimitedPath.c_str(), FILE_READ_ATTRIBUTES,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS | (reparsePoint ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr));
  if (!folder) return std::nullopt;
  if (std::optional<FolderIdentity> identity = FileIdOf(folder.Get())) return identity;
  return FileIndexOf(folder.Get());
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
  bool reparsePoint = false;
};

class Walk {
 public:
  Walk(const FileNameFilter& wanted, const WalkProgress& progress)
      : wanted_(wanted), progress_(progress) {}

  FolderTree Run(const std::wstring& folder) {
    const std::wstring full = FullPathName(folder).value_or(folder);
    pending_.push_back({full, UnlimitedPath(full)});
    while (!pending_.empty() && !stopped_) {
      Pending next = std::move(pending_.back());
      pending_.pop_back();
      if (progress_ && !progress_(tree_.files.size(), next.path)) break;
      List(next);
    }
    return std::move(tree_);
  }

 private:
  void List(const Pending& folder) {
    if (const std::optional<FolderIdentity> identity =
            IdentityOf(folder.unlimited, folder.reparsePoint)) {
      if (!visited_.insert(*identity).second) return;
    } else if (!visitedWithoutId_.insert(CaseFolded(folder.unlimited)).second) {
      // A folder the file system gives no id is known by its path, as Windows compares it.
      return;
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
    size_t read = 0;
    do {
      // A folder of many thousand names is told of as it is read, and may be stopped there.
      if (++read % kNamesBetweenReports == 0 && progress_ &&
          !progress_(tree_.files.size(), folder.path)) {
        stopped_ = true;
        return;
      }
      if (IsDotOrDotDot(found.cFileName)) continue;
      switch (WalkStepFor(found.dwFileAttributes, found.dwReserved0)) {
        case WalkStep::kSkip:
          break;
        case WalkStep::kEnterFolder:
          pending_.push_back({Joined(folder.path, found.cFileName),
                              Joined(folder.unlimited, found.cFileName),
                              (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
          break;
        case WalkStep::kOfferFile:
          if (wanted_(found.cFileName)) tree_.files.push_back(Joined(folder.path, found.cFileName));
          break;
      }
    } while (::FindNextFileW(search.Get(), &found));
    if (::GetLastError() != ERROR_NO_MORE_FILES) Unlisted(folder);
    std::reverse(pending_.begin() + std::ptrdiff_t(firstSubfolder), pending_.end());
  }

  static std::wstring CaseFolded(std::wstring path) {
    UpperCaseFileName(path.data(), path.size());
    return path;
  }

  void Unlisted(const Pending& folder) { tree_.unlisted.push_back({folder.path, LastErrorFailure()}); }

  static constexpr size_t kNamesBetweenReports = 1024;

  const FileNameFilter& wanted_;
  const WalkProgress& progress_;
  bool stopped_ = false;
  std::vector<Pending> pending_;
  std::set<FolderIdentity> visited_;
  std::set<std::wstring> visitedWithoutId_;
  FolderTree tree_;
};

}  // namespace

FolderTree WalkFolderTree(const std::wstring& folder, const FileNameFilter& wanted,
                          const WalkProgress& progress) {
  return Walk(wanted, progress).Run(folder);
}

}  // namespace orvelle
