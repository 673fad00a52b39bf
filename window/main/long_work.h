// The one home of the window's long work: walks of folder trees, checks of many files, files
// of many entries read and ordered. The work runs on a worker thread while the window keeps
// answering; after half a second a progress window owned by the main window shows its count
// and where it is, with Cancel. Its result is handled on the window's thread, and only when it
// was not cancelled, so a cancelled command changes nothing; the progress window hides while
// it is (a question asked then has no Cancel beside it). What the result brings into the
// list may take long too: it goes in a piece at a time, the window answering between pieces,
// with the progress window still up (its Cancel greyed: the list is already changing). One
// piece of long work runs at a time: while it runs, the window is busy (see busy_rule.h).
//
// A command uses it so:
//
//   m_longWork.Start<DropContents>(m_hWnd, {L"Adding music", L"Audio files found: "},
//       [paths](afx::WorkProgress& progress) {            // on the worker thread
//         ... progress.Report(count, folderBeingRead) ... // false once cancelled: stop
//         return contents;                                // a bad_alloc becomes a failure
//       },
//       [this](const Outcome& outcome, DropContents& contents) {  // on the window's thread
//         ...
//         return pieces;  // what is left to do in pieces, or nothing
//       });
//
// Start fails (ERROR_BUSY) while other long work runs; a command first asks Busy() and says
// kBusyMessage (window/main/user_messages.h) instead.
//
// The work gets only what it may touch off the window's thread (paths, plain values, files:
// no window, list, message box or COM object); its result is handed to the second function
// once the worker has been joined.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "framework/progress_window.h"
#include "framework/worker_thread.h"
#include "playlist/outcome.h"

namespace orvelle {

// What the progress window of a command says.
struct LongWorkTexts {
  std::wstring caption;     // what the command is doing: "Adding music"
  std::wstring countLabel;  // put before the count: "Audio files found: "
};

// What is left of a command on the window's thread once its work is done, a piece at a time:
// each call does a share of about a few tens of milliseconds, sets how many entries are in so
// far, and says whether more is left. Like the function that hands them back, they keep their
// own failures (see WithinMemory): nothing they throw is caught here.
using Pieces = std::function<bool(size_t& done)>;

class LongWork {
 public:
  template <class Result>
  using Work = std::function<Result(afx::WorkProgress& progress)>;
  template <class Result>
  using Done = std::function<Pieces(const Outcome& outcome, Result& result)>;

  // The messages the worker and the pieces post to the window, which hands them to OnProgress,
  // OnEnded and OnPiece.
  static constexpr UINT kProgressMessage = WM_APP + 10;
  static constexpr UINT kEndedMessage = WM_APP + 11;
  static constexpr UINT kPieceMessage = WM_APP + 12;
  // Posted to the window once the work and its pieces are done, whichever way they ended.
  static constexpr UINT kIdleMessage = WM_APP + 13;
  // How long work runs before its progress window shows, in milliseconds.
  static constexpr UINT kProgressDelay = 500;

  LongWork() : worker_(kProgressMessage, kEndedMessage) {}
  // Stops the work first: it writes into this object.
  ~LongWork() { Stop(); }
  LongWork(const LongWork&) = delete;
  LongWork& operator=(const LongWork&) = delete;

  // Starts `work` for `window` (the main window); `done` gets its outcome and result once it
  // has ended, unless it was cancelled (the result is what the work gave only when the outcome
  // is a success), and may hand back pieces to run. The failure when it cannot start (why no
  // thread could be had, or no memory); nothing runs then. Only while not Busy().
  // Whether the list's other commands may read it while the work runs (a walk reads only
  // folders), or must wait (a file read into the list: what they would read is about to change).
  enum class Sharing { kReadsGoOn, kAlone };

  //
  // What the work needs of the list is read first by `reading`, pieces on the window's thread
  // (counted as entries read, Cancel still there), when given; the worker starts after them.
  template <class Result>
  Outcome Start(HWND window, const LongWorkTexts& texts, Work<Result> work, Done<Result> done,
                Sharing sharing = Sharing::kReadsGoOn, Pieces reading = {}) {
    try {
      auto result = std::make_shared<Result>();
      return StartWork(
          window, texts, sharing,
          [result, work = std::move(work)](afx::WorkProgress& progress) {
            *result = work(progress);
          },
          [result, done = std::move(done)](const Outcome& outcome) { return done(outcome, *result); },
          std::move(reading));
    } catch (const std::bad_alloc&) {
      return NoMemory();
    }
  }
  // Pieces with no work before them (taking many entries out): the first runs at once, and
  // when more are left the rest go as a work's pieces do, counted with texts.countLabel.
  // Only while not Busy().
  Outcome StartPieces(HWND window, const LongWorkTexts& texts, Pieces pieces);
  // What the pieces count, when not entries put in: for the work's result to set before it
  // hands back its pieces.
  void CountPiecesAs(std::wstring label) { piecesLabel_ = std::move(label); }
  // For the last piece: what comes once the work has ended, its progress window gone (what it
  // says, a message box among it).
  void ThenAfterEnd(std::function<void()> after) { after_ = std::move(after); }
  // From Start until the window has handled its end and its last piece.
  bool Busy() const { return worker_.Running() || pieces_ != nullptr; }
  // Whether the work is done and its pieces are changing the list.
  bool InPieces() const { return pieces_ != nullptr && !reading_; }
  // Whether no other command may use the list now: the work said so, or its pieces run.
  bool Alone() const { return Busy() && (sharing_ == Sharing::kAlone || InPieces()); }
  // Whether its progress window shows: until it does, the user has seen nothing of the work.
  bool ProgressShown() const;
  // Cancels the work and waits for it to end, kQuitPatience at most (then the worker is left
  // to end with the process): nothing of it is handled, no piece runs any more. For quitting.
  void Stop();
  static constexpr DWORD kQuitPatience = 250;
  // Runs the window's messages until the work and its pieces are done: for a caller that must
  // give its answer only then (an automation call). ERROR_CANCELLED when the work was
  // cancelled or stopped.
  Outcome WaitForEnd();

  void OnProgress();
  void OnEnded();
  void OnPiece();

 private:
  Outcome StartWork(HWND window, const LongWorkTexts& texts, Sharing sharing,
                    std::function<void(afx::WorkProgress&)> work,
                    std::function<Pieces(const Outcome&)> done, Pieces reading);
  // Starts the worker; the failure when it cannot.
  Outcome StartWorker();
  void OnCancelPressed();
  static Outcome NoMemory();
  void End(bool cancelled);
  // The pieces from the next on; the progress window shows after `delay`.
  void BeginPieces(Pieces pieces, UINT delay, size_t done);
  void ScheduleNextPiece();
  // The next piece's timer, named by this object (see PieceTimer).
  UINT_PTR PieceTimerId() const { return reinterpret_cast<UINT_PTR>(this); }
  static void CALLBACK PieceTimer(HWND window, UINT message, UINT_PTR id, DWORD time);

  afx::WorkerThread worker_;
  afx::ProgressWindow progressWindow_;
  HWND window_ = nullptr;
  Sharing sharing_ = Sharing::kReadsGoOn;
  std::wstring countLabel_;
  std::wstring piecesLabel_;
  // Written by the worker, read once it is joined; the worker keeps it when it is abandoned.
  std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
  std::function<Pieces(const Outcome&)> done_;
  std::function<void(afx::WorkProgress&)> work_;  // until the reading pieces are done
  Pieces pieces_;
  std::function<void()> after_;
  bool reading_ = false;            // pieces_ read what the work needs, before it starts
  bool readingCancelled_ = false;
  // When the pieces last let the window's input, drawing and timers go first; they never hold
  // them longer than kLongestHold milliseconds.
  ULONGLONG yielded_ = 0;
  static constexpr ULONGLONG kLongestHold = 60;
  Outcome ended_;    // how the last work ended, for WaitForEnd
};

}  // namespace orvelle
