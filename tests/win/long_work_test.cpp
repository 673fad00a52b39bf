// The window's long work on its worker thread: what the window gets back, whatever the work
// does; that a cancelled work's result never arrives; that its reports reach the window one
// posted message at a time however fast the work makes them.
#include "window/main/long_work.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "res/resource.h"
#include "win32/unique_handle.h"

namespace orvelle {
namespace {

// A message-only window that hands the worker's messages to the long work, as the main
// window does.
class WorkWindow {
 public:
  WorkWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WorkWindow::Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"OrvelleLongWorkTest";
    ::RegisterClassExW(&windowClass);
    window_.Reset(::CreateWindowExW(0, L"OrvelleLongWorkTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                    nullptr, windowClass.hInstance, nullptr));
    ::SetWindowLongPtrW(window_.Get(), GWLP_USERDATA, LONG_PTR(this));
  }
  HWND Handle() const { return window_.Get(); }

  // Handles the window's messages until the work has ended (or a deadline has passed).
  void RunUntilIdle() {
    const ULONGLONG deadline = ::GetTickCount64() + 10000;
    MSG message;
    while (work.Busy() && ::GetTickCount64() < deadline) {
      if (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
      else ::Sleep(1);
    }
  }
  // How many of the worker's progress messages wait in the queue now.
  int WaitingReports() {
    int waiting = 0;
    MSG message;
    while (::PeekMessageW(&message, Handle(), LongWork::kProgressMessage, LongWork::kProgressMessage, PM_REMOVE))
      ++waiting;
    return waiting;
  }

  LongWork work;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<WorkWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == LongWork::kProgressMessage) self->work.OnProgress();
    else if (self && message == LongWork::kEndedMessage) self->work.OnEnded();
    else if (self && message == LongWork::kPieceMessage) self->work.OnPiece();
    else return ::DefWindowProcW(window, message, wParam, lParam);
    return 0;
  }

  afx::UniqueWindow window_;
};

const LongWorkTexts kTexts{L"Working", L"Done: "};

BOOL CALLBACK TakeProgressWindow(HWND window, LPARAM found) {
  if (!::GetDlgItem(window, IDC_WORK_COUNT)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The progress window the thread's long work made (shown or not yet).
HWND ProgressWindowOf(DWORD thread) {
  HWND found = nullptr;
  ::EnumThreadWindows(thread, &TakeProgressWindow, LPARAM(&found));
  return found;
}

std::wstring Text(HWND window) {
  std::wstring text(size_t(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(size_t(::GetWindowTextW(window, text.data(), int(text.size()))));
  return text;
}

Pieces NothingMore(const Outcome&, Outcome&) { return {}; }

struct Ending {
  const char* what;
  LongWork::Work<Outcome> work;
  DWORD error;  // 0 for success
};

TEST(LongWork, TheWindowGetsTheWorksOutcomeWhateverItThrows) {
  const Ending endings[] = {
      {"success", [](afx::WorkProgress&) { return Outcome::Success(); }, 0},
      {"a failure", [](afx::WorkProgress&) { return Outcome::FailedCall(ERROR_ACCESS_DENIED, {}); },
       ERROR_ACCESS_DENIED},
      {"too little memory", [](afx::WorkProgress&) -> Outcome { throw std::bad_alloc(); },
       ERROR_NOT_ENOUGH_MEMORY},
      {"another exception", [](afx::WorkProgress&) -> Outcome { throw std::runtime_error("x"); },
       ERROR_INTERNAL_ERROR},
  };
  WorkWindow window;
  for (const Ending& ending : endings) {
    std::optional<Outcome> got;
    DWORD doneOn = 0;
    ASSERT_TRUE(window.work.Start<Outcome>(window.Handle(), kTexts, ending.work,
                                           [&](const Outcome& outcome, Outcome& result) {
                                             got = outcome ? result : outcome;
                                             doneOn = ::GetCurrentThreadId();
                                             return Pieces();
                                           }))
        << ending.what;
    EXPECT_FALSE(window.work.Start<Outcome>(window.Handle(), kTexts, ending.work, NothingMore))
        << "a second piece of long work started beside the first: " << ending.what;
    window.RunUntilIdle();
    ASSERT_FALSE(window.work.Busy()) << ending.what;
    ASSERT_TRUE(got) << ending.what;
    EXPECT_EQ(got->error, ending.error) << ending.what;
    EXPECT_EQ(bool(*got), ending.error == 0) << ending.what;
    EXPECT_EQ(doneOn, ::GetCurrentThreadId()) << "handled off the window's thread: " << ending.what;
  }
}

// Stopped from the window by Cancel (the progress window's) or Stop (quitting): the work sees
// it at its next check and its result is never handled.
TEST(LongWork, CancelledWorkEndsAndItsResultNeverArrives) {
  WorkWindow window;
  HANDLE started = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const afx::UniqueKernelHandle startedOwner(started);
  bool handled = false;
  ASSERT_TRUE(window.work.Start<Outcome>(
      window.Handle(), kTexts,
      [started](afx::WorkProgress& progress) {
        ::SetEvent(started);
        while (progress.Report(1, L"going")) ::Sleep(1);
        return Outcome::Success();
      },
      [&](const Outcome&, Outcome&) {
        handled = true;
        return Pieces();
      }));
  ASSERT_EQ(::WaitForSingleObject(started, 10000), WAIT_OBJECT_0);
  window.work.Stop();
  EXPECT_FALSE(window.work.Busy());
  window.RunUntilIdle();
  // The messages it posted before it ended change nothing now.
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  EXPECT_FALSE(handled);
}

TEST(LongWork, ReportsWaitOneAtATimeAndTheWindowReadsTheLatest) {
  WorkWindow window;
  HANDLE reported = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const afx::UniqueKernelHandle reportedOwner(reported);
  HANDLE goOn = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const afx::UniqueKernelHandle goOnOwner(goOn);
  ASSERT_TRUE(window.work.Start<Outcome>(
      window.Handle(), kTexts,
      [reported, goOn](afx::WorkProgress& progress) {
        for (size_t count = 1; count <= 10000; ++count) progress.Report(count, L"folder " + std::to_wstring(count));
        ::SetEvent(reported);
        ::WaitForSingleObject(goOn, 10000);
        return Outcome::Success();
      },
      NothingMore));
  ASSERT_EQ(::WaitForSingleObject(reported, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(window.WaitingReports(), 1) << "ten thousand reports, not one message";
  // What that one message brings: the latest report, in the progress window.
  window.work.OnProgress();
  const HWND progress = ProgressWindowOf(::GetCurrentThreadId());
  ASSERT_TRUE(progress);
  EXPECT_EQ(Text(::GetDlgItem(progress, IDC_WORK_COUNT)), L"Done: 10000");
  EXPECT_EQ(Text(::GetDlgItem(progress, IDC_WORK_WHERE)), L"folder 10000");
  EXPECT_EQ(Text(progress), L"Working");
  ::SetEvent(goOn);
  window.RunUntilIdle();
  EXPECT_FALSE(window.work.Busy());
}

// What the work brings goes into the list a piece at a time on the window's thread, with the
// window's messages between pieces; it stays busy until the last, and Cancel is greyed
// meanwhile: what is in stays.
TEST(LongWork, PiecesRunOnTheWindowsThreadOneMessageAtATime) {
  WorkWindow window;
  std::vector<DWORD> piecesOn;
  bool thenRan = false;
  bool busyInPieces = false;
  HWND progress = nullptr;
  ASSERT_TRUE(window.work.Start<int>(
      window.Handle(), kTexts, [](afx::WorkProgress&) { return 5; },
      [&](const Outcome& outcome, int& pieces) -> Pieces {
        EXPECT_TRUE(outcome);
        auto left = std::make_shared<int>(pieces);
        return [&, left](size_t& done) {
          piecesOn.push_back(::GetCurrentThreadId());
          busyInPieces = window.work.Busy() && window.work.InPieces();
          progress = ProgressWindowOf(::GetCurrentThreadId());
          done = size_t(5 - --*left);
          // One piece a message: the next waits in the queue behind what came meanwhile.
          MSG waiting;
          EXPECT_FALSE(::PeekMessageW(&waiting, window.Handle(), LongWork::kPieceMessage,
                                      LongWork::kPieceMessage, PM_NOREMOVE));
          if (*left == 0) thenRan = true;
          return *left > 0;
        };
      }));
  window.RunUntilIdle();
  EXPECT_FALSE(window.work.Busy());
  EXPECT_EQ(piecesOn, std::vector<DWORD>(5, ::GetCurrentThreadId()));
  EXPECT_TRUE(busyInPieces);
  EXPECT_TRUE(thenRan);
  ASSERT_TRUE(progress);
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(progress, IDCANCEL)));
  EXPECT_FALSE(::IsWindow(progress)) << "the progress window outlived the work";
}

// What the result asks or says comes without the work's window: its Cancel can stop nothing
// then. Pieces after it show the window again at once when it had shown.
TEST(LongWork, TheProgressWindowHidesWhileTheResultIsHandled) {
  WorkWindow window;
  std::optional<bool> shownInDone, shownInPieces;
  ASSERT_TRUE(window.work.Start<int>(
      window.Handle(), kTexts,
      [&](afx::WorkProgress&) {
        ::Sleep(LongWork::kProgressDelay + 500);
        return 1;
      },
      [&](const Outcome&, int&) -> Pieces {
        const HWND progress = ProgressWindowOf(::GetCurrentThreadId());
        shownInDone = progress && ::IsWindowVisible(progress);
        return [&](size_t& done) {
          done = 1;
          const HWND progress = ProgressWindowOf(::GetCurrentThreadId());
          shownInPieces = progress && ::IsWindowVisible(progress);
          return false;
        };
      }));
  // Seen from the window's thread while the work runs.
  const ULONGLONG deadline = ::GetTickCount64() + 10000;
  MSG message;
  bool shownWhileWorking = false;
  while (window.work.Busy() && ::GetTickCount64() < deadline) {
    if (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    else ::Sleep(1);
    if (!window.work.InPieces() && window.work.ProgressShown()) shownWhileWorking = true;
  }
  EXPECT_TRUE(shownWhileWorking) << "the work ran long enough for its window to show";
  ASSERT_TRUE(shownInDone.has_value());
  EXPECT_FALSE(*shownInDone);
  ASSERT_TRUE(shownInPieces.has_value());
  EXPECT_TRUE(*shownInPieces);
}

// What the work needs of the list is read first, a piece a message on the window's thread;
// the worker starts only once the last piece is done, and a Cancel meanwhile ends it all with
// nothing handled.
TEST(LongWork, ReadingPiecesComeBeforeTheWorker) {
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled while reading" : "read, then worked");
    WorkWindow window;
    auto read = std::make_shared<int>(0);
    std::vector<DWORD> readOn;
    std::optional<int> readWhenWorking;
    bool done = false;
    ASSERT_TRUE(window.work.Start<int>(
        window.Handle(), kTexts,
        [read](afx::WorkProgress&) { return *read; },
        [&](const Outcome& outcome, int& seen) -> Pieces {
          EXPECT_TRUE(outcome);
          readWhenWorking = seen;
          done = true;
          return {};
        },
        LongWork::Sharing::kReadsGoOn,
        [&, read](size_t& count) {
          readOn.push_back(::GetCurrentThreadId());
          count = size_t(++*read);
          EXPECT_TRUE(window.work.Busy());
          EXPECT_FALSE(window.work.InPieces()) << "reading is no putting in";
          if (cancel && *read == 2) {
            const HWND progress = ProgressWindowOf(::GetCurrentThreadId());
            if (progress) ::SendMessageW(progress, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
          }
          return *read < 4;
        }));
    window.RunUntilIdle();
    EXPECT_FALSE(window.work.Busy());
    if (cancel) {
      EXPECT_EQ(readOn.size(), 2u) << "no piece after the Cancel";
      EXPECT_FALSE(done);
      EXPECT_FALSE(window.work.WaitForEnd()) << "a cancelled reading ends as cancelled work does";
    } else {
      EXPECT_EQ(readOn, std::vector<DWORD>(4, ::GetCurrentThreadId()));
      EXPECT_TRUE(done);
      EXPECT_EQ(readWhenWorking, 4) << "the worker started before the reading was done";
    }
  }
}

bool timerRang = false;
void CALLBACK RingTimer(HWND window, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(window, id);
  timerRang = true;
}

void CALLBACK PressCancel(HWND window, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(window, id);
  const HWND progress = ProgressWindowOf(::GetCurrentThreadId());
  if (progress) ::SendMessageW(progress, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// A caller that must answer only once the work is done (an automation call) waits with the
// window's messages going on, and hears whether the work ended or was cancelled.
TEST(LongWork, WaitForEndRunsTheMessagesUntilTheWorkIsDone) {
  WorkWindow window;
  bool done = false;
  ASSERT_TRUE(window.work.Start<Outcome>(
      window.Handle(), kTexts,
      [](afx::WorkProgress&) {
        ::Sleep(200);
        return Outcome::Success();
      },
      [&](const Outcome&, Outcome&) {
        done = true;
        return Pieces();
      }));
  // A timer's message meanwhile is handled while it waits.
  timerRang = false;
  ::SetTimer(window.Handle(), 1, 10, &RingTimer);
  EXPECT_TRUE(window.work.WaitForEnd());
  EXPECT_TRUE(done);
  EXPECT_TRUE(timerRang);
}

TEST(LongWork, WaitForEndHearsOfACancel) {
  WorkWindow window;
  bool done = false;
  ASSERT_TRUE(window.work.Start<Outcome>(
      window.Handle(), kTexts,
      [](afx::WorkProgress& progress) {
        while (progress.Report(1, L"going")) ::Sleep(1);
        return Outcome::Success();
      },
      [&](const Outcome&, Outcome&) {
        done = true;
        return Pieces();
      }));
  // The user presses the progress window's Cancel while the caller waits.
  ::SetTimer(window.Handle(), 1, 50, &PressCancel);
  const Outcome ended = window.work.WaitForEnd();
  EXPECT_FALSE(ended);
  EXPECT_EQ(ended.error, DWORD(ERROR_CANCELLED));
  EXPECT_FALSE(done);
  EXPECT_FALSE(window.work.Busy());
}

}  // namespace
}  // namespace orvelle
