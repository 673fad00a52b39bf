// A file's size, time and cloud state from its attributes, which open nothing.
#include "file_stamp.h"

#include <windows.h>

#include "full_path.h"

namespace orvelle {
namespace {

// Not in every SDK's headers: the attributes of OneDrive's online-only files.
constexpr DWORD kRecallOnOpen = 0x00040000;
constexpr DWORD kRecallOnDataAccess = 0x00400000;

uint64_t Joined(DWORD high, DWORD low) { return (uint64_t(high) << 32) | low; }

}  // namespace

std::optional<FileStamp> StampOfFile(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(UnlimitedPath(path).c_str(), GetFileExInfoStandard, &data)) return {};
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {};
  FileStamp stamp;
  stamp.size = Joined(data.nFileSizeHigh, data.nFileSizeLow);
  stamp.lastWrite = Joined(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
  stamp.cloudPlaceholder = (data.dwFileAttributes & (kRecallOnOpen | kRecallOnDataAccess)) != 0;
  return stamp;
}

}  // namespace orvelle
