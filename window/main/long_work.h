// The one home of the window's long work: walks of folder trees, checks of many files. The
// work runs on a worker thread while the window keeps answering; after half a second a
// progress window owned by the main window shows its count and where it is, with Cancel. Its
// outcome is handled on the window's thread, and only when it was not cancelled, so a
// cancelled command changes nothing. One piece of long work runs at a time: while it runs,
// the window is busy (see COrvelleDlg::RefusedWhileBusy).
//
// A command uses it so:
//
//   auto found = std::make_shared<std::vector<std::wstring>>();
//   m_longWork.Start(m_hWnd, {L"Adding music", L"Audio files found: "},
//       [found, folder](afx::WorkProgress& progress) {      // on the worker thread
//         ... progress.Report(count, folderBeingRead) ... // false once cancelled: stop
//         return Outcome::Success();                      // a bad_alloc becomes a failure
//       },
//       [this, found](const Outcome& outcome) { ... });   // on the window's thread
//
// Start fails (ERROR_BUSY) while other long work runs; a command first asks Busy() and says
// kBusyMessage (window/user_messages.h) instead.
//
// The work gets only what it may touch off the window's thread (paths, plain values, files:
// no window, list, message box or COM object), and keeps its result where the second
// function finds it; that runs after the worker has been joined.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "framework/progress_window.h"
#include "framework/worker_thread.h"
#include "playlist/outcome.h"

namespace orvelle {

// What the progress window of a command says.
struct LongWorkTexts {
  std::wstring caption;     // what the command is doing: "Adding music"
  std::wstring countLabel;  // put before the count: "Audio files found: "
};

class LongWork {
 public:
  using Work = std::function<Outcome(afx::WorkProgress& progress)>;
  using Done = std::function<void(const Outcome& outcome)>;

  // The messages the worker posts to the window, which hands them to OnProgress and OnEnded.
  static constexpr UINT kProgressMessage = WM_APP + 10;
  static constexpr UINT kEndedMessage = WM_APP + 11;
  // How long work runs before its progress window shows, in milliseconds.
  static constexpr UINT kProgressDelay = 500;

  LongWork() : worker_(kProgressMessage, kEndedMessage) {}
  // Stops the work first: it writes into this object.
  ~LongWork() { Stop(); }
  LongWork(const LongWork&) = delete;
  LongWork& operator=(const LongWork&) = delete;

  // Starts `work` for `window` (the main window); `done` gets its outcome once it has ended,
  // unless it was cancelled. The failure when it cannot start (no thread, no memory); nothing
  // runs then. Only while not Busy().
  Outcome Start(HWND window, const LongWorkTexts& texts, Work work, Done done);
  // From Start until the window has handled its end.
  bool Busy() const { return worker_.Running(); }
  // Cancels the work and waits for it to end: nothing of it is handled. For quitting.
  void Stop();

  void OnProgress();
  void OnEnded();

 private:
  afx::WorkerThread worker_;
  afx::ProgressWindow progressWindow_;
  std::wstring countLabel_;
  Outcome outcome_;  // written by the worker, read once it is joined
  Done done_;
};

}  // namespace orvelle
