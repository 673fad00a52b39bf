// The recent playlists of the user (see playlist/recent_files.h), kept in the user's settings
// (value RecentFiles) so that every copy of Orvelle shows the same, and given to Windows'
// recent documents, from which the task bar's jump list shows them.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvelle {

// The recent files as kept, the most recent first.
std::vector<std::wstring> RecentFiles();
// `path` used just now (opened, saved, imported or exported): first in the kept list. The
// system's error code when the list could not be kept, ERROR_SUCCESS otherwise.
unsigned long KeepRecentFile(const std::wstring& path);

// Windows' recent documents, told of each file off the window's thread, one after another:
// the shell writes a shortcut for each, which may take a while on a slow drive, and under
// Wine a second one written on the window's thread leaves its menus deaf to their keys.
class RecentDocuments {
 public:
  RecentDocuments() = default;
  // Waits for the files given so far.
  ~RecentDocuments();
  RecentDocuments(const RecentDocuments&) = delete;
  RecentDocuments& operator=(const RecentDocuments&) = delete;

  void Add(std::wstring path);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable given_;
  std::deque<std::wstring> paths_;
  bool ending_ = false;
  std::thread worker_;  // started with the first file
};

}  // namespace orvelle
