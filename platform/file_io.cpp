#include "file_io.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "full_path.h"
#include "kept_file_traits.h"
#include "system_error.h"
#include "win32/unique_handle.h"

namespace orvelle {
namespace {

Outcome WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    // The minimum is taken in size_t before the cast, so a length past 4 GB is not cut to its low
    // 32 bits. 40 MB goes out as 16, 16 and 8.
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 24));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return LastErrorFailure();
    // A write that succeeds with zero bytes would otherwise repeat forever.
    if (written == 0) return SystemFailure(ERROR_DISK_FULL);
    bytes.remove_prefix(written);
  }
  return Outcome::Success();
}

// A file a player, OneDrive or an antivirus has open for a moment is tried again this long
// apart, for kSecondsWhileHeld.
constexpr DWORD kWaitWhileHeld = 100;
constexpr int kTriesWhileHeld = kSecondsWhileHeld * 1000 / int(kWaitWhileHeld) + 1;

// Windows refuses to rename over a file that another program has open without letting it be
// deleted as "access denied", as it refuses a read-only file: the file itself tells which.
bool HeldByAnotherProgram(DWORD error, const std::wstring& path) {
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return true;
  if (error != ERROR_ACCESS_DENIED) return false;
  const afx::UniqueFile asked(::CreateFileW(path.c_str(), DELETE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                            nullptr, OPEN_EXISTING, 0, nullptr));
  return !asked && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

Outcome MovedInPlace(const std::wstring& temporary, const std::wstring& target) {
  if (::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return Outcome::Success();
  return LastErrorFailure();
}

// Puts the written temporary file in the place of the file at `target` in one rename, so that
// killed at any moment the file holds its old or its new content. ReplaceFile would keep more
// of the old file (its streams, its object id), but it renames twice (the old file away, the
// new one in its place; Wine's leaves the old one behind as rf*.tmp when it fails): the new file
// takes the old one's permissions, attributes and creation time itself (kept_file_traits.h).
Outcome PutInPlace(const std::wstring& temporary, const std::wstring& target) {
  const std::optional<KeptTraits> kept = KeptTraitsOf(target);
  if (!kept) return MovedInPlace(temporary, target);
  GiveTraits(temporary, *kept);
  Outcome moved;
  for (int tried = 0; tried < kTriesWhileHeld; ++tried) {
    if (tried > 0) ::Sleep(kWaitWhileHeld);
    moved = MovedInPlace(temporary, target);
    if (moved) {
      GiveReadOnly(target, *kept);
      return moved;
    }
    if (!HeldByAnotherProgram(moved.error, target)) return moved;
  }
  moved.failure = Failure::kFileHeld;
  return moved;
}

}  // namespace

Outcome ReadWholeFile(const std::wstring& path, std::string& bytes) {
  bytes.clear();
  afx::UniqueFile file(::CreateFileW(UnlimitedPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) return LastErrorFailure();
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.Get(), &size)) return LastErrorFailure();
  // Checked before the cast below, since size_t has only 32 bits in a 32-bit program.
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
  if (outcome) outcome = PutInPlace(temporary, UnlimitedPath(path));
  if (!outcome) ::DeleteFileW(temporary.c_str());
  return outcome;
}

}  // namespace orvelle
