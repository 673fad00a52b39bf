#include "working_list_files.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <utility>

#include "file_io.h"
#include "system_error.h"
#include "system_folders.h"

namespace orvelle {
namespace {

constexpr wchar_t kWorkingPattern[] = L"working *.list";
constexpr wchar_t kLastList[] = L"last.list";

// %LOCALAPPDATA%\Orvelle, made when missing; empty when there is none. The environment's
// %LOCALAPPDATA%, which Windows sets for every program, first: it is the user's known folder,
// or where whoever started the program wants its files kept (a test its own folder).
std::wstring Folder(bool make) {
  std::optional<std::wstring> local = EnvironmentFolder(L"LOCALAPPDATA");
  if (!local) local = KnownFolder(FOLDERID_LocalAppData);
  if (!local) return {};
  std::wstring folder = *local + L"\\Orvelle";
  if (make && !::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
    return {};
  return folder;
}

// The file a copy holds open beside its working list while it runs.
std::wstring LiveFileOf(const std::wstring& list) { return list.substr(0, list.size() - 4) + L"live"; }

// Whether a copy that runs holds the list's live file: opened with no sharing, it cannot be
// opened while that copy has it.
bool HeldByALiveCopy(const std::wstring& list) {
  const afx::UniqueFile live(::CreateFileW(LiveFileOf(list).c_str(), GENERIC_READ, 0, nullptr,
                                           OPEN_EXISTING, 0, nullptr));
  return !live && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

ULONGLONG TimeOf(const FILETIME& time) { return ULONGLONG(time.dwHighDateTime) << 32 | time.dwLowDateTime; }

}  // namespace

std::wstring WorkingListsFolder() { return Folder(false); }

Outcome WorkingListFiles::Claim() {
  const std::wstring folder = Folder(true);
  if (folder.empty()) return LastErrorFailure();
  // The process id and the clock tell this copy's files from those of every other.
  const std::wstring name = L"\\working " + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                            std::to_wstring(::GetTickCount64()) + L".list";
  const std::wstring path = folder + name;
  // Deleted when the handle goes, which the system closes however the copy ends.
  afx::UniqueFile live(::CreateFileW(LiveFileOf(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  if (!live) return LastErrorFailure();
  path_ = path;
  live_ = std::move(live);
  return Outcome::Success();
}

Outcome WorkingListFiles::Write(std::string_view bytes) const {
  if (!Claimed()) return SystemFailure(ERROR_INVALID_HANDLE);
  return ReplaceFileContents(path_, bytes);
}

namespace {

// What a copy that ended without a normal end may have left beside its list.
void RemoveLeftovers(const std::wstring& left) {
  ::DeleteFileW(LiveFileOf(left).c_str());
  ::DeleteFileW(TemporaryFileFor(left).c_str());
}

}  // namespace

Outcome WorkingListFiles::Adopt(const std::wstring& left) {
  if (!Claimed()) return SystemFailure(ERROR_INVALID_HANDLE);
  RemoveLeftovers(left);
  if (!::MoveFileExW(left.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return LastErrorFailure();
  return Outcome::Success();
}

Outcome WorkingListFiles::EndNormally(bool asLast) {
  if (!Claimed()) return Outcome::Success();
  Outcome outcome = Outcome::Success();
  if (!asLast) RemoveLeft(path_);
  else if (::GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES) outcome = PutAsideAsLast(path_);
  live_ = {};
  path_.clear();
  return outcome;
}

std::vector<std::wstring> LeftWorkingLists() {
  const std::wstring folder = Folder(false);
  std::vector<std::pair<ULONGLONG, std::wstring>> left;
  if (folder.empty()) return {};
  WIN32_FIND_DATAW found;
  afx::UniqueSearch search(::FindFirstFileW((folder + L"\\" + kWorkingPattern).c_str(), &found));
  if (!search) return {};
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const std::wstring path = folder + L"\\" + found.cFileName;
    if (!HeldByALiveCopy(path)) left.emplace_back(TimeOf(found.ftLastWriteTime), path);
  } while (::FindNextFileW(search.Get(), &found));
  std::sort(left.begin(), left.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::wstring> paths;
  for (auto& [time, path] : left) paths.push_back(std::move(path));
  return paths;
}

Outcome PutAsideAsLast(const std::wstring& left) {
  const std::wstring folder = Folder(true);
  if (folder.empty()) return LastErrorFailure();
  RemoveLeftovers(left);
  if (!::MoveFileExW(left.c_str(), (folder + L"\\" + kLastList).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return LastErrorFailure();
  return Outcome::Success();
}

void RemoveLeft(const std::wstring& left) {
  RemoveLeftovers(left);
  ::DeleteFileW(left.c_str());
}

std::optional<std::wstring> LastListFile() {
  const std::wstring folder = Folder(false);
  if (folder.empty()) return std::nullopt;
  std::wstring path = folder + L"\\" + kLastList;
  if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return path;
}

}  // namespace orvelle
