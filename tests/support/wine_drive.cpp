#include "tests/support/wine_drive.h"

#include <windows.h>

#include <stdexcept>

#include "tests/support/unix_commands.h"
#include "win32/unique_handle.h"

namespace orvelle::test {
namespace {

// The fixtures map Q:, R:, V: and W: (tests/e2e/fault_drives.sh, full_disk.sh).
bool FixturesLetter(wchar_t letter) {
  return letter == L'Q' || letter == L'R' || letter == L'V' || letter == L'W';
}

bool DriveIsThere(const std::wstring& root) { return ::GetDriveTypeW(root.c_str()) != DRIVE_NO_ROOT_DIR; }

// Whether the drive shows the folder: a file made in one is seen in the other.
bool ShowsFolder(const std::wstring& root, const std::wstring& folder) {
  const std::wstring marker = L"orvelle-drive-" + std::to_wstring(::GetCurrentProcessId());
  const afx::UniqueFile made(::CreateFileW((folder + L"\\" + marker).c_str(), GENERIC_WRITE, 0,
                                           nullptr, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  if (!made) throw std::runtime_error("cannot write in the drive's folder");
  return ::GetFileAttributesW((root + marker).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

WineDrive::WineDrive(const std::wstring& folder) {
  // Beside C: in the prefix's dosdevices folder.
  std::string devices = UnixPathOf(L"C:\\");
  while (!devices.empty() && devices.back() == '/') devices.pop_back();
  devices.resize(devices.rfind('/') + 1);
  const std::string target = UnixPathOf(folder);
  for (wchar_t letter = L'P'; letter >= L'H'; --letter) {
    const std::wstring root = std::wstring(1, letter) + L":\\";
    if (FixturesLetter(letter) || DriveIsThere(root)) continue;
    const std::string link = devices + char(letter - L'A' + 'a') + ":";
    // ln refuses a link that another test made meanwhile.
    RunBash("[ -d \"$1\" ] && ln -s -- \"$1\" \"$2\"", {target, link});
    if (!DriveIsThere(root) || !ShowsFolder(root, folder)) continue;
    root_ = root;
    link_ = link;
    plugged_ = true;
    return;
  }
  throw std::runtime_error("no free drive letter could be mapped");
}

WineDrive::~WineDrive() {
  if (plugged_) RunBash("rm -f -- \"$1\"", {link_});
}

void WineDrive::Unplug() {
  RunBash("rm -f -- \"$1\"", {link_});
  plugged_ = false;
  if (DriveIsThere(root_)) throw std::runtime_error("the drive is still there");
}

}  // namespace orvelle::test
