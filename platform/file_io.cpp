#include "file_io.h"

#include <windows.h>

#include <algorithm>

#include "full_path.h"
#include "system_error.h"
#include "win32/unique_handle.h"

namespace orvelle {
namespace {

Outcome WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 24));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return LastErrorFailure();
    if (written == 0) return SystemFailure(ERROR_DISK_FULL);
    bytes.remove_prefix(written);
  }
  return Outcome::Success();
}

}  // namespace

Outcome ReadWholeFile(const std::wstring& path, std::string& bytes) {
  bytes.clear();
  afx::UniqueFile file(::CreateFileW(UnlimitedPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) return LastErrorFailure();
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.Get(), &size)) return LastErrorFailure();
  if (size.QuadPart > kLargestReadableFile) return Outcome::Failed(Failure::kFileTooLarge);
  bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t filled = 0;
  while (filled < bytes.size()) {
    DWORD read = 0;
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - filled, 1u << 24));
    if (!::ReadFile(file.Get(), &bytes[filled], chunk, &read, nullptr)) {
      Outcome failure = LastErrorFailure();
      bytes.clear();
      return failure;
    }
    if (read == 0) break;  // the file shrank while we read it
    filled += read;
  }
  bytes.resize(filled);
  return Outcome::Success();
}

std::wstring TemporaryFileFor(const std::wstring& path) { return path + L".orvelle-tmp"; }

Outcome ReplaceFileContents(const std::wstring& path, std::string_view bytes) {
  const std::wstring temporary = UnlimitedPath(TemporaryFileFor(path));
  Outcome outcome;
  {
    afx::UniqueFile file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return LastErrorFailure();
    outcome = WriteAll(file.Get(), bytes);
    if (outcome && !::FlushFileBuffers(file.Get())) outcome = LastErrorFailure();
    if (outcome && !::CloseHandle(file.Release())) outcome = LastErrorFailure();
  }
  if (outcome && !::MoveFileExW(temporary.c_str(), UnlimitedPath(path).c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    outcome = LastErrorFailure();
  }
  if (!outcome) ::DeleteFileW(temporary.c_str());
  return outcome;
}

}  // namespace orvelle
