#include "test_player_records.h"

#include "playlist/player_command.h"
#include "tests/support/folder_listing.h"
#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"

namespace orvelle::test {
namespace {

const std::string kPlayer(kPlayerPath);
const std::string kBackup = kPlayer + ".orvelle-backup";

// The records are in UTF-8.
std::wstring FromUtf8(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  if (utf8.empty()) return wide;
  wide.resize(size_t(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()),
                                           wide.data(), int(wide.size()))));
  return wide;
}

// A record holds fields "<name> <length>\n<bytes>\n".
PlayerStart ParseRecord(const std::string& bytes) {
  PlayerStart start;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t blank = bytes.find(' ', at);
    const size_t newline = bytes.find('\n', blank);
    if (blank == std::string::npos || newline == std::string::npos) break;
    const std::string name = bytes.substr(at, blank - at);
    const size_t length = std::stoul(bytes.substr(blank + 1, newline - blank - 1));
    const std::string value = bytes.substr(newline + 1, length);
    at = newline + 1 + length + 1;
    if (name == "pid") start.pid = std::stoul(value);
    if (name == "line") start.line = FromUtf8(value);
    if (name == "show") start.show = value;
    if (name == "crt") start.crt.push_back(FromUtf8(value));
    if (name == "shell") start.shell.push_back(FromUtf8(value));
  }
  return start;
}

std::vector<std::wstring> RecordFiles(const std::wstring& folder) {
  std::vector<std::wstring> files;
  for (const FolderItem& item : FolderItems(folder, L"received-*.txt"))
    files.push_back(folder + L"\\" + item.name);
  return files;
}

}  // namespace

std::vector<PlayerStart> TakePlayerStarts(size_t count, const std::wstring& folder,
                                          DWORD waitMs) {
  std::vector<PlayerStart> starts;
  for (DWORD waited = 0;; waited += 20) {
    for (const std::wstring& file : RecordFiles(folder)) {
      // A record is never empty: one that cannot be read yet (Wine may still hold the file
      // a moment after the player renamed it) is read on the next look.
      const std::string record = ReadBytes(file);
      if (record.empty()) continue;
      starts.push_back(ParseRecord(record));
      ::DeleteFileW(file.c_str());
    }
    if (starts.size() >= count || waited >= waitMs) return starts;
    ::Sleep(20);
  }
}

std::vector<PlayerStart> TakePlayerStarts(size_t count, const std::string& folder,
                                          DWORD waitMs) {
  return TakePlayerStarts(count, Wide(folder), waitMs);
}

InstalledTestPlayer::InstalledTestPlayer(const std::string& testPlayerProgram)
    : folder_(kPlayer.substr(0, kPlayer.find_last_of('\\'))) {
  ::CreateDirectoryA(folder_.c_str(), nullptr);
  // A backup left from a run that ended early is the original; the player there is ours.
  if (FileExists(kPlayer) && !FileExists(kBackup)) ::MoveFileA(kPlayer.c_str(), kBackup.c_str());
  installed_ = ::CopyFileA(testPlayerProgram.c_str(), kPlayer.c_str(), FALSE);
  TakePlayerStarts(0, folder_, 0);  // records of an earlier run
}

InstalledTestPlayer::~InstalledTestPlayer() {
  TakePlayerStarts(0, folder_, 0);
  ::DeleteFileA(kPlayer.c_str());
  if (FileExists(kBackup)) ::MoveFileA(kBackup.c_str(), kPlayer.c_str());
}

}  // namespace orvelle::test
