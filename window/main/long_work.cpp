#include "long_work.h"

#include <new>
#include <utility>

#include "platform/system_error.h"
#include "res/resource.h"
#include "user_messages.h"

namespace orvelle {
namespace {

constexpr afx::ProgressWindow::Layout kProgressLayout{IDD_LONG_WORK, IDC_WORK_COUNT, IDC_WORK_WHERE};

// The outcome of the work, whatever it throws.
Outcome Guarded(const std::function<void(afx::WorkProgress&)>& work, afx::WorkProgress& progress) {
  try {
    work(progress);
    return Outcome::Success();
  } catch (const std::bad_alloc&) {
    return SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
  } catch (...) {
    return SystemFailure(ERROR_INTERNAL_ERROR);
  }
}

// For the test of quitting while the work hangs (tests/e2e/quitting_test.cpp): with
// ORVELLE_TEST_HANG_WORK set, the work blocks before it begins, as a call to a share that does
// not answer blocks, and never returns.
void HangWhenATestAsks() {
  if (::GetEnvironmentVariableW(L"ORVELLE_TEST_HANG_WORK", nullptr, 0) > 0) ::Sleep(INFINITE);
}

}  // namespace

Outcome LongWork::NoMemory() { return SystemFailure(ERROR_NOT_ENOUGH_MEMORY); }

Outcome LongWork::StartWork(HWND window, const LongWorkTexts& texts, Sharing sharing,
                            std::function<void(afx::WorkProgress&)> work,
                            std::function<Pieces(const Outcome&)> done, Pieces reading) {
  if (Busy()) return SystemFailure(ERROR_BUSY);
  window_ = window;
  sharing_ = sharing;
  countLabel_ = texts.countLabel;
  piecesLabel_ = kEntriesPutIn;
  done_ = std::move(done);
  work_ = std::move(work);
  outcome_ = std::make_shared<Outcome>();
  ended_ = Outcome::Success();
  readingCancelled_ = false;
  reading_ = bool(reading);
  if (reading_) {
    pieces_ = std::move(reading);
    yielded_ = ::GetTickCount64();
    ::PostMessageW(window_, kPieceMessage, 0, 0);
  } else if (const Outcome started = StartWorker(); !started) {
    return started;
  }
  // Without its window the work still runs, and can still be stopped by quitting.
  progressWindow_.Create(window, kProgressLayout, texts.caption, kProgressDelay,
                         [this] { OnCancelPressed(); });
  progressWindow_.Show((reading_ ? std::wstring(kEntriesRead) : countLabel_) + L"0", L"");
  return Outcome::Success();
}

Outcome LongWork::StartWorker() {
  const DWORD notStarted =
      worker_.Start(window_, [outcome = outcome_, work = std::move(work_)](afx::WorkProgress& progress) {
        HangWhenATestAsks();
        *outcome = Guarded(work, progress);
      });
  work_ = nullptr;
  if (notStarted == ERROR_SUCCESS) return Outcome::Success();
  done_ = nullptr;
  return SystemFailure(notStarted);
}

void LongWork::OnCancelPressed() {
  if (reading_) readingCancelled_ = true;  // the next piece ends it
  else worker_.Cancel();
}

bool LongWork::ProgressShown() const {
  return progressWindow_.Handle() && ::IsWindowVisible(progressWindow_.Handle());
}

void LongWork::Stop() {
  const bool busy = Busy();
  worker_.Cancel();
  // A worker stuck in a call that does not return (a share that has stopped answering) is left
  // to end with the process: the window goes at once, never "Not Responding".
  if (!worker_.JoinWithin(kQuitPatience)) worker_.Abandon();
  if (window_) ::KillTimer(window_, PieceTimerId());
  pieces_ = nullptr;
  after_ = nullptr;
  reading_ = false;
  done_ = nullptr;
  work_ = nullptr;
  progressWindow_.Destroy();
  if (busy) ended_ = SystemFailure(ERROR_CANCELLED);
}

void LongWork::OnProgress() {
  if (!worker_.Running()) return;  // a report that came after the end, or after Stop
  afx::WorkReport report = worker_.TakeProgress();
  progressWindow_.Show(countLabel_ + std::to_wstring(report.count), report.text);
}

void LongWork::OnEnded() {
  if (!worker_.Running()) return;
  worker_.Join();
  auto done = std::exchange(done_, nullptr);
  if (worker_.Cancelled() || !done) {
    End(true);
    return;
  }
  // What the result asks or says (a question, a failure) comes with the work's window gone:
  // its Cancel has nothing left to stop.
  const bool shown = ProgressShown();
  progressWindow_.DisableCancel();
  progressWindow_.Hide();
  Pieces pieces = done(*outcome_);
  if (!pieces) {
    End(false);
    return;
  }
  BeginPieces(std::move(pieces), shown ? 0 : kProgressDelay, 0);
}

Outcome LongWork::StartPieces(HWND window, const LongWorkTexts& texts, Pieces pieces) {
  if (Busy()) return SystemFailure(ERROR_BUSY);
  size_t done = 0;
  if (!pieces(done)) {
    if (auto after = std::exchange(after_, nullptr)) after();
    return Outcome::Success();
  }
  window_ = window;
  sharing_ = Sharing::kAlone;
  countLabel_ = piecesLabel_ = texts.countLabel;
  done_ = nullptr;
  ended_ = Outcome::Success();
  progressWindow_.Create(window, kProgressLayout, texts.caption, kProgressDelay, nullptr);
  BeginPieces(std::move(pieces), kProgressDelay, done);
  return Outcome::Success();
}

// The list changes from the first piece on: what is in stays, so there is nothing left to
// cancel.
void LongWork::BeginPieces(Pieces pieces, UINT delay, size_t done) {
  pieces_ = std::move(pieces);
  yielded_ = ::GetTickCount64();
  progressWindow_.DisableCancel();
  progressWindow_.ShowAfter(delay);
  progressWindow_.Show(piecesLabel_ + std::to_wstring(done), L"");
  ScheduleNextPiece();
}

void LongWork::OnPiece() {
  if (!pieces_) return;  // stopped meanwhile
  if (readingCancelled_) {
    pieces_ = nullptr;
    reading_ = false;
    done_ = nullptr;
    work_ = nullptr;
    End(true);
    return;
  }
  size_t done = 0;
  if (!pieces_(done)) {
    pieces_ = nullptr;
    if (!std::exchange(reading_, false)) {
      End(false);
      return;
    }
    // What the work needs is read: it goes on on the worker.
    if (const Outcome started = StartWorker(); !started) {
      auto failed = std::exchange(done_, nullptr);
      progressWindow_.Hide();
      if (failed) failed(started);
      End(false);
    }
    return;
  }
  if (reading_) {
    progressWindow_.Show(kEntriesRead + std::to_wstring(done), L"");
    ScheduleNextPiece();
    return;
  }
  progressWindow_.Show(piecesLabel_ + std::to_wstring(done), L"");
  ScheduleNextPiece();
}

// A posted message comes before the window's input, its drawing and its timers (the progress
// window's among them), which the system hands out only once no posted message waits. Once
// those have waited a while, the next piece waits for a timer, which comes after them; until
// then it is posted, and the pieces follow each other without a timer's pause.
void LongWork::ScheduleNextPiece() {
  const ULONGLONG now = ::GetTickCount64();
  if (now - yielded_ >= kLongestHold && HIWORD(::GetQueueStatus(QS_INPUT | QS_PAINT | QS_TIMER)) != 0) {
    yielded_ = now;
    ::SetTimer(window_, PieceTimerId(), USER_TIMER_MINIMUM, &LongWork::PieceTimer);
  } else {
    ::PostMessageW(window_, kPieceMessage, 0, 0);
  }
}

void CALLBACK LongWork::PieceTimer(HWND window, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(window, id);
  reinterpret_cast<LongWork*>(id)->OnPiece();
}

void LongWork::End(bool cancelled) {
  progressWindow_.Destroy();
  ended_ = cancelled ? SystemFailure(ERROR_CANCELLED) : Outcome::Success();
  ::PostMessageW(window_, kIdleMessage, 0, 0);
  if (auto after = std::exchange(after_, nullptr)) after();
}

Outcome LongWork::WaitForEnd() {
  MSG message;
  while (Busy()) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The program is to end: its own loop sees the quit too.
      if (got == 0) ::PostQuitMessage(int(message.wParam));
      Stop();
      break;
    }
    // The main window's keys, and through its filter the progress window's.
    if (::IsDialogMessageW(window_, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return ended_;
}

}  // namespace orvelle
