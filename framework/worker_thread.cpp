#include "worker_thread.h"

#include <system_error>
#include <utility>

namespace afx {

bool WorkProgress::Report(size_t count, const std::wstring& text) {
  bool post = false;
  try {
    const std::lock_guard<std::mutex> lock(mutex_);
    latest_.count = count;
    latest_.text = text;
    post = !std::exchange(posted_, true);
  } catch (const std::bad_alloc&) {
    // Too little memory for the text: the window shows the last one it got.
  }
  if (post) ::PostMessageW(window_, progressMessage_, 0, 0);
  return !Cancelled();
}

WorkReport WorkProgress::Take() {
  const std::lock_guard<std::mutex> lock(mutex_);
  posted_ = false;
  return std::move(latest_);
}

WorkerThread::~WorkerThread() {
  Cancel();
  Join();
}

bool WorkerThread::Start(HWND window, std::function<void(WorkProgress&)> work) {
  if (Running()) return false;
  try {
    progress_ = std::make_unique<WorkProgress>(window, progressMessage_);
    thread_ = std::thread([work = std::move(work), progress = progress_.get(), window,
                           ended = endedMessage_] {
      try {
        work(*progress);
      } catch (...) {
        // The work keeps its own failures; what escapes it ends here, never the program.
      }
      ::PostMessageW(window, ended, 0, 0);
    });
  } catch (const std::exception&) {  // bad_alloc, or system_error when no thread can start
    progress_.reset();
    return false;
  }
  return true;
}

void WorkerThread::Cancel() {
  if (progress_) progress_->Cancel();
}

void WorkerThread::Join() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace afx
