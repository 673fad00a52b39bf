// A piece of work on a thread of its own that tells a window how it goes. The worker touches
// no window and sends nothing: its progress and its end reach the window as posted messages,
// and it stops early when the window asks it to (a flag it checks). The owner joins it, or,
// when the work is stuck in a call that does not return, leaves it to end with the process.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "win32/unique_handle.h"

namespace afx {

// How far the work has come: a count (what it has found or checked) and a text (where it is).
struct WorkReport {
  size_t count = 0;
  std::wstring text;
};

// What the work is given, on its own thread.
class WorkProgress {
 public:
  WorkProgress(HWND window, UINT progressMessage) : window_(window), progressMessage_(progressMessage) {}
  WorkProgress(const WorkProgress&) = delete;
  WorkProgress& operator=(const WorkProgress&) = delete;

  // Keeps the report for the window. Reports are coalesced: at most one progress message waits
  // in the window's queue, and a report made while one waits replaces what the window will
  // read. False once the work has been asked to stop.
  bool Report(size_t count, const std::wstring& text);
  bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

  // On the window's thread.
  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  // The latest report; the next one posts a message again.
  WorkReport Take();

 private:
  const HWND window_;
  const UINT progressMessage_;
  std::atomic<bool> cancelled_{false};
  std::mutex mutex_;
  WorkReport latest_;
  bool posted_ = false;
};

class WorkerThread {
 public:
  // The work's reports come to the window as `progressMessage`; once it has returned,
  // `endedMessage` comes. Both carry no parameters.
  WorkerThread(UINT progressMessage, UINT endedMessage)
      : progressMessage_(progressMessage), endedMessage_(endedMessage) {}
  // Asks the work to stop and waits for it.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Runs work(progress) on a new thread, for `window`. Nothing it throws leaves the thread (the
  // work is expected to turn its failures into results of its own). ERROR_SUCCESS once it
  // runs; otherwise why it does not, and nothing runs: ERROR_BUSY while work runs already,
  // ERROR_NOT_ENOUGH_MEMORY, or the system's error code of making the thread.
  DWORD Start(HWND window, std::function<void(WorkProgress&)> work);
  // From Start until Join.
  bool Running() const { return bool(thread_); }
  // Asks the work to stop; it ends at its next check.
  void Cancel();
  bool Cancelled() const { return progress_ && progress_->Cancelled(); }
  // Waits for the work to end (at once once endedMessage has come).
  void Join();
  // Waits at most that long; false when the work is still running.
  bool JoinWithin(DWORD milliseconds);
  // Lets go of work that does not end (a call to a share that does not answer can block for
  // minutes, past any Cancel): the thread keeps what it was given and ends with the process,
  // its end posted to a window that is gone. For quitting only.
  void Abandon();
  // The latest report, when the progress message comes.
  WorkReport TakeProgress() { return progress_ ? progress_->Take() : WorkReport{}; }

 private:
  // What the new thread is given, and owns once it runs.
  struct Launch {
    std::function<void(WorkProgress&)> work;
    std::shared_ptr<WorkProgress> progress;
    HWND window;
    UINT endedMessage;
  };
  static DWORD WINAPI Run(void* launch);

  const UINT progressMessage_;
  const UINT endedMessage_;
  std::shared_ptr<WorkProgress> progress_;  // shared with the thread
  UniqueKernelHandle thread_;
};

}  // namespace afx
