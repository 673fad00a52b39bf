/*
 * Carries a file's DACL, creation time and attributes over to the file that replaces it. The
 * traits are read from the old file before the rename, given to the temporary file, and completed
 * with read-only after the move. Refused calls are not reported, so a save goes on without that
 * trait.
 */
#include "kept_file_traits.h"

#include <aclapi.h>

#include "win32/unique_handle.h"

namespace orvelle {
namespace {

// SetFileAttributesW cannot set compressed, encrypted or sparse, so those bits are not carried.
constexpr DWORD kUsersOwn = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_ARCHIVE;

void WithAttributes(const std::wstring& path, DWORD add) {
  const DWORD now = ::GetFileAttributesW(path.c_str());
  // Bits are only added, and NORMAL is dropped because it is valid only alone: 0x80 with hidden
  // (0x2) becomes 0x2.
  if (now != INVALID_FILE_ATTRIBUTES && (now & add) != add)
    ::SetFileAttributesW(path.c_str(), (now | add) & ~DWORD(FILE_ATTRIBUTE_NORMAL));
}

}  // namespace

std::optional<KeptTraits> KeptTraitsOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  KeptTraits kept;
  kept.attributes = data.dwFileAttributes;
  kept.created = data.ftCreationTime;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &dacl, nullptr, &descriptor) == ERROR_SUCCESS &&
      descriptor) {
    // The DACL lies inside this one block, so the whole descriptor is kept until the last copy of
    // the traits goes.
    kept.security.reset(descriptor, ::LocalFree);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (::GetSecurityDescriptorControl(descriptor, &control, &revision))
      kept.protectedDacl = (control & SE_DACL_PROTECTED) != 0;
  }
  return kept;
}

void GiveTraits(const std::wstring& path, const KeptTraits& kept) {
  if (kept.security) {
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    if (::GetSecurityDescriptorDacl(kept.security.get(), &present, &dacl, &defaulted) && present) {
      // Unprotected, the inherited entries come from the folder again, as the old file's did.
      const SECURITY_INFORMATION what =
          DACL_SECURITY_INFORMATION | (kept.protectedDacl ? PROTECTED_DACL_SECURITY_INFORMATION
                                                          : UNPROTECTED_DACL_SECURITY_INFORMATION);
      ::SetNamedSecurityInfoW(const_cast<wchar_t*>(path.c_str()), SE_FILE_OBJECT, what, nullptr,
                              nullptr, dacl, nullptr);
    }
  }
  {
    // The right to write attributes is enough for SetFileTime, and the null times leave last
    // access and last write alone.
    const afx::UniqueFile file(::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                             nullptr, OPEN_EXISTING, 0, nullptr));
    if (file) ::SetFileTime(file.Get(), &kept.created, nullptr, nullptr);
  }
  WithAttributes(path, kept.attributes & kUsersOwn);
}

// Takes the path after the rename, when the new file already stands there.
void GiveReadOnly(const std::wstring& path, const KeptTraits& kept) {
  if (kept.attributes & FILE_ATTRIBUTE_READONLY) WithAttributes(path, FILE_ATTRIBUTE_READONLY);
}

}  // namespace orvelle
