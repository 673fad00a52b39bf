#include "worker_thread.h"

#include <new>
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

DWORD WorkerThread::Start(HWND window, std::function<void(WorkProgress&)> work) {
  if (Running()) return ERROR_BUSY;
  std::unique_ptr<Launch> launch;
  try {
    progress_ = std::make_shared<WorkProgress>(window, progressMessage_);
    launch.reset(new Launch{std::move(work), progress_, window, endedMessage_});
  } catch (const std::bad_alloc&) {
    progress_.reset();
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  thread_.Reset(::CreateThread(nullptr, 0, &WorkerThread::Run, launch.get(), 0, nullptr));
  if (!thread_) {
    const DWORD error = ::GetLastError();
    progress_.reset();
    return error != ERROR_SUCCESS ? error : ERROR_NOT_ENOUGH_MEMORY;
  }
  launch.release();  // the thread's now
  return ERROR_SUCCESS;
}

DWORD WINAPI WorkerThread::Run(void* started) {
  const std::unique_ptr<Launch> launch(static_cast<Launch*>(started));
  try {
    launch->work(*launch->progress);
  } catch (...) {
    // The work keeps its own failures; what escapes it ends here, never the program.
  }
  ::PostMessageW(launch->window, launch->endedMessage, 0, 0);
  return 0;
}

void WorkerThread::Cancel() {
  if (progress_) progress_->Cancel();
}

void WorkerThread::Join() { JoinWithin(INFINITE); }

bool WorkerThread::JoinWithin(DWORD milliseconds) {
  if (!thread_) return true;
  if (::WaitForSingleObject(thread_.Get(), milliseconds) == WAIT_TIMEOUT) return false;
  thread_.Reset();
  return true;
}

void WorkerThread::Abandon() {
  Cancel();
  thread_.Reset();
  progress_.reset();
}

}  // namespace afx
