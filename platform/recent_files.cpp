/*
 * Keeps the recent list as one text setting, and passes files to Windows' recent documents from a
 * worker thread. Add queues each path under mutex_ and Run takes them out in order. The destructor
 * sets ending_ and joins, so it blocks until the queue is empty.
 */
#include "recent_files.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "file_names.h"
#include "playlist/recent_files.h"
#include "user_settings.h"

namespace orvelle {
namespace {

constexpr wchar_t kRecentFilesValue[] = L"RecentFiles";

}  // namespace

std::vector<std::wstring> RecentFiles() {
  const std::optional<std::wstring> kept = ReadUserSetting(kRecentFilesValue);
  return kept ? RecentFilesOf(*kept) : std::vector<std::wstring>{};
}

unsigned long KeepRecentFile(const std::wstring& path) {
  return WriteUserSetting(kRecentFilesValue,
                          RecentFilesText(WithRecentFile(RecentFiles(), path, SameFileName)));
}

RecentDocuments::~RecentDocuments() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  given_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void RecentDocuments::Add(std::wstring path) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    paths_.push_back(std::move(path));
  }
  given_.notify_one();
  // The first path has no waiter to notify, but Run tests the queue before it sleeps. worker_ is
  // used outside the lock, so calls to Add must not overlap.
  if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
}

void RecentDocuments::Run() {
  // The shell makes each shortcut with COM objects of this thread's own apartment.
  const HRESULT initialised = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    given_.wait(lock, [this] { return ending_ || !paths_.empty(); });
    if (paths_.empty()) break;  // ending, and every file given is told
    const std::wstring path = std::move(paths_.front());
    paths_.pop_front();
    // Unlocked for the shell's call, so that Add need not wait for it.
    lock.unlock();
    ::SHAddToRecentDocs(SHARD_PATHW, path.c_str());
    lock.lock();
  }
  if (SUCCEEDED(initialised)) ::CoUninitialize();
}

}  // namespace orvelle
