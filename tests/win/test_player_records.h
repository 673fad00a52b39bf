// The test player (test_player.cpp) put at the player's fixed path, and what it wrote down
// about each start.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace orvelle::test {

// How one start of the test player went, every text whole.
struct PlayerStart {
  DWORD pid = 0;
  std::wstring line;
  std::string show;
  std::vector<std::wstring> crt;    // as the C runtime split the line for wmain()
  std::vector<std::wstring> shell;  // as CommandLineToArgvW split it
};

// The starts recorded in `folder` within `waitMs`, at most until `count` are there; their
// records are taken away.
std::vector<PlayerStart> TakePlayerStarts(size_t count, const std::wstring& folder,
                                          DWORD waitMs = 60000);
std::vector<PlayerStart> TakePlayerStarts(size_t count, const std::string& folder,
                                          DWORD waitMs = 60000);

// Puts the test player program at the player's fixed path in this Wine prefix for the
// object's life, keeping what was there (Wine has a wmplayer.exe of its own) beside it.
class InstalledTestPlayer {
 public:
  explicit InstalledTestPlayer(const std::string& testPlayerProgram);
  ~InstalledTestPlayer();
  InstalledTestPlayer(const InstalledTestPlayer&) = delete;
  InstalledTestPlayer& operator=(const InstalledTestPlayer&) = delete;

  bool Installed() const { return installed_; }
  // The folder its records land in.
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  bool installed_ = false;
};

}  // namespace orvelle::test
