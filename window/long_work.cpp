#include "long_work.h"

#include <new>
#include <utility>

#include "platform/system_error.h"
#include "res/resource.h"

namespace orvelle {
namespace {

constexpr afx::ProgressWindow::Layout kProgressLayout{IDD_LONG_WORK, IDC_WORK_COUNT, IDC_WORK_WHERE};

// The outcome of the work, whatever it throws.
Outcome Guarded(const LongWork::Work& work, afx::WorkProgress& progress) {
  try {
    return work(progress);
  } catch (const std::bad_alloc&) {
    return SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
  } catch (...) {
    return SystemFailure(ERROR_INTERNAL_ERROR);
  }
}

}  // namespace

Outcome LongWork::Start(HWND window, const LongWorkTexts& texts, Work work, Done done) {
  if (Busy()) return SystemFailure(ERROR_BUSY);
  countLabel_ = texts.countLabel;
  done_ = std::move(done);
  outcome_ = Outcome::Success();
  const DWORD notStarted = worker_.Start(window, [this, work = std::move(work)](afx::WorkProgress& progress) {
    outcome_ = Guarded(work, progress);
  });
  if (notStarted != ERROR_SUCCESS) {
    done_ = nullptr;
    return SystemFailure(notStarted);
  }
  // Without its window the work still runs, and can still be stopped by quitting.
  progressWindow_.Create(window, kProgressLayout, texts.caption, kProgressDelay,
                         [this] { worker_.Cancel(); });
  progressWindow_.Show(countLabel_ + L"0", L"");
  return Outcome::Success();
}

void LongWork::Stop() {
  worker_.Cancel();
  worker_.Join();
  progressWindow_.Destroy();
  done_ = nullptr;
}

void LongWork::OnProgress() {
  if (!Busy()) return;  // a report that came after the end, or after Stop
  afx::WorkReport report = worker_.TakeProgress();
  progressWindow_.Show(countLabel_ + std::to_wstring(report.count), report.text);
}

void LongWork::OnEnded() {
  if (!Busy()) return;
  worker_.Join();
  progressWindow_.Destroy();
  Done done = std::exchange(done_, nullptr);
  if (!worker_.Cancelled() && done) done(outcome_);
}

}  // namespace orvelle
