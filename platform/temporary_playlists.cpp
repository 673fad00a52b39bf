#include "temporary_playlists.h"

#include <windows.h>

#include <climits>

#include "system_error.h"
#include "win32/unique_handle.h"

namespace orvelle {
namespace {

ULONGLONG Now() {
  FILETIME now;
  ::GetSystemTimeAsFileTime(&now);
  return ULONGLONG(now.dwHighDateTime) << 32 | now.dwLowDateTime;
}

ULONGLONG TimeOf(const FILETIME& time) {
  return ULONGLONG(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

// Removes each file of an earlier play written before `before` that nothing holds open: opened
// with no sharing at all, it cannot be opened while another program has it, and it goes when
// the handle is closed.
void RemoveEarlierPlays(const std::wstring& folder, ULONGLONG before) {
  WIN32_FIND_DATAW found;
  afx::UniqueSearch search(::FindFirstFileW((folder + L"\\*.m3u8").c_str(), &found));
  if (!search) return;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    if (TimeOf(found.ftLastWriteTime) >= before) continue;
    afx::UniqueFile earlier(::CreateFileW((folder + L"\\" + found.cFileName).c_str(), DELETE, 0,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE,
                                          nullptr));
  } while (::FindNextFileW(search.Get(), &found));
}

}  // namespace

std::wstring TemporaryPlaylistFolder() {
  std::wstring temp(MAX_PATH + 1, L'\0');
  DWORD length = ::GetTempPathW(DWORD(temp.size()), temp.data());
  if (length > temp.size()) {
    temp.resize(length);
    length = ::GetTempPathW(DWORD(temp.size()), temp.data());
  }
  temp.resize(length < temp.size() ? length : 0);
  return temp + L"Orvelle plays";
}

Outcome WriteTemporaryPlaylist(std::string_view bytes, std::wstring& path) {
  path.clear();
  if (bytes.size() > size_t(INT_MAX)) return SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
  const std::wstring folder = TemporaryPlaylistFolder();
  if (!::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
    return LastErrorFailure();
  const ULONGLONG start = Now();
  RemoveEarlierPlays(folder, start);

  // A name no other play has: the time, the process and a count within the process.
  static LONG plays = 0;
  const std::wstring name = folder + L"\\play-" + std::to_wstring(start) + L"-" +
                            std::to_wstring(::GetCurrentProcessId()) + L"-" +
                            std::to_wstring(::InterlockedIncrement(&plays)) + L".m3u8";
  {
    afx::UniqueFile file(::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                       CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return LastErrorFailure();
    DWORD written = 0;
    if (!::WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
      const Outcome failed = LastErrorFailure();
      file.Reset();
      ::DeleteFileW(name.c_str());
      return failed;
    }
  }
  path = name;
  return Outcome::Success();
}

}  // namespace orvelle
