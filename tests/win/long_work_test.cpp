// The window's long work on its worker thread: what the window gets back, whatever the work
// does; that a cancelled work's result never arrives; that its reports reach the window one
// posted message at a time however fast the work makes them.
#include "window/long_work.h"

#include <gtest/gtest.h>

#include <windows.h>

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

struct Ending {
  const char* what;
  LongWork::Work work;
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
    ASSERT_TRUE(window.work.Start(window.Handle(), kTexts, ending.work, [&](const Outcome& outcome) {
      got = outcome;
      doneOn = ::GetCurrentThreadId();
    })) << ending.what;
    EXPECT_FALSE(window.work.Start(window.Handle(), kTexts, ending.work, [](const Outcome&) {}))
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
  ASSERT_TRUE(window.work.Start(
      window.Handle(), kTexts,
      [started](afx::WorkProgress& progress) {
        ::SetEvent(started);
        while (progress.Report(1, L"going")) ::Sleep(1);
        return Outcome::Success();
      },
      [&](const Outcome&) { handled = true; }));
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
  ASSERT_TRUE(window.work.Start(
      window.Handle(), kTexts,
      [reported, goOn](afx::WorkProgress& progress) {
        for (size_t count = 1; count <= 10000; ++count) progress.Report(count, L"folder " + std::to_wstring(count));
        ::SetEvent(reported);
        ::WaitForSingleObject(goOn, 10000);
        return Outcome::Success();
      },
      [](const Outcome&) {}));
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

}  // namespace
}  // namespace orvelle
