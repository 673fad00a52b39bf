// A handler of a subclassed window's messages that throws: the window procedure gives the
// system a result instead, the application hears of it with the exception's code, and the
// window goes on answering. (A dialog's procedure does the same: see the end-to-end test of a
// command that an error stops.)
#include <windows.h>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/com_error.h"
#include "framework/win_app.h"
#include "framework/wnd.h"
#include "win32/unique_handle.h"

namespace {

class HearingApp : public CWinApp {
 public:
  LRESULT ProcessWndProcException(const MSG& message) override {
    heard.emplace_back(message.message, afx::CurrentExceptionResult());
    return CWinApp::ProcessWndProcException(message);
  }
  std::vector<std::pair<UINT, HRESULT>> heard;
};

constexpr UINT kRunsOutOfMemory = WM_APP;
constexpr UINT kFails = WM_APP + 1;
constexpr UINT kAnswers = WM_APP + 2;

class ThrowingWindow : public CWnd {
 protected:
  bool OnWndMsg(UINT message, WPARAM, LPARAM, LRESULT& result) override {
    switch (message) {
      case kRunsOutOfMemory: throw std::bad_alloc();
      case kFails: throw std::runtime_error("the handler failed");
      case WM_PAINT: throw std::runtime_error("the painting failed");
      case kAnswers:
        result = 42;
        return true;
    }
    return false;
  }
};

TEST(HandlerFailure, IsTheApplicationsToHearAndTheWindowAnswersOn) {
  HearingApp app;
  // Shown, so that it is painted; without taking the focus from anything.
  afx::UniqueWindow window(::CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, L"STATIC", L"",
                                             WS_POPUP, 0, 0, 40, 40, nullptr, nullptr,
                                             ::GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(window);
  ::ShowWindow(window.Get(), SW_SHOWNOACTIVATE);
  ::UpdateWindow(window.Get());
  ThrowingWindow throwing;
  ASSERT_TRUE(throwing.SubclassWindow(window.Get()));

  EXPECT_EQ(::SendMessageW(window.Get(), kRunsOutOfMemory, 0, 0), 0);
  EXPECT_EQ(::SendMessageW(window.Get(), kFails, 0, 0), 0);
  EXPECT_EQ(::SendMessageW(window.Get(), kAnswers, 0, 0), 42);
  // A paint that failed leaves nothing to paint, or it would be asked again and again.
  ::InvalidateRect(window.Get(), nullptr, FALSE);
  ASSERT_TRUE(::GetUpdateRect(window.Get(), nullptr, FALSE));
  ::UpdateWindow(window.Get());
  EXPECT_FALSE(::GetUpdateRect(window.Get(), nullptr, FALSE));

  const std::vector<std::pair<UINT, HRESULT>> expected = {
      {kRunsOutOfMemory, E_OUTOFMEMORY}, {kFails, E_UNEXPECTED}, {WM_PAINT, E_UNEXPECTED}};
  EXPECT_EQ(app.heard, expected);
  throwing.UnsubclassWindow();
}

}  // namespace
