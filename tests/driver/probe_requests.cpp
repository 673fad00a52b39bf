/*
 * Puts a question to the probe library by hooking the target window's thread and posting it a
 * registered message. The message carries the handle of a hidden ReplyWindow, whose text holds the
 * request's extra data, and the probe answers there with WM_COPYDATA. AskProbe waits for that
 * answer and returns its bytes.
 */
#include "tests/driver/probe_requests.h"

#include <cstdint>

#include "tests/driver/cross_process_messages.h"
#include "tests/driver/describe.h"
#include "tests/driver/waiting.h"
#include "tests/driver/window_probe.h"
#include "tests/driver/wine_paths.h"
#include "win32/unique_handle.h"
#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {
namespace {

// A message-only window that keeps what the probe sends back.
class ReplyWindow {
 public:
  ReplyWindow() {
    // Registered once per process, since registering the same class name again would fail; later
    // windows reuse the atom.
    static const ATOM kind = [] {
      WNDCLASSW type{};
      type.lpfnWndProc = Receive;
      type.hInstance = ::GetModuleHandleW(nullptr);
      type.lpszClassName = L"OrvelleE2eProbeReply";
      return ::RegisterClassW(&type);
    }();
    window_.Reset(::CreateWindowExW(0, reinterpret_cast<LPCWSTR>(uintptr_t(kind)), L"", 0, 0, 0, 0,
                                    0, HWND_MESSAGE, nullptr, ::GetModuleHandleW(nullptr),
                                    nullptr));
    if (!window_) Fail("cannot make a window for the probe's reply");
    ::SetWindowLongPtrW(window_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  HWND Get() const { return window_.Get(); }
  bool Received() const { return received_; }
  const std::string& Reply() const { return reply_; }

 private:
  // `self` is null for the messages that arrive while the window is being created, because the
  // pointer is stored only after that.
  static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ReplyWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_COPYDATA && self) {
      const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
      // Copied at once, as the sender's data is valid only while this message is handled. The byte
      // count decides the length, so the data needs no NUL at its end.
      self->reply_.assign(static_cast<const char*>(data.lpData), data.cbData);
      self->received_ = true;
      return TRUE;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
  }

  afx::UniqueWindow window_;
  std::string reply_;
  bool received_ = false;
};

}  // namespace

// The locals are released in reverse order: first the hook, then the reply window, then the
// library that holds the hook procedure.
std::string AskProbe(HWND window, unsigned question, WORD argument, const std::wstring& given) {
  const std::string probePath = WinePathOfUnixPath(ORVELLE_E2E_PROBE_UNIX_PATH);
  afx::UniqueModule probe(::LoadLibraryW(test::FromUtf8(probePath).c_str()));
  if (!probe) Fail("cannot load the window probe " + probePath);
  auto procedure = reinterpret_cast<HOOKPROC>(
      reinterpret_cast<void*>(::GetProcAddress(probe.Get(), kProbeHookProcedure)));
  if (!procedure) Fail(probePath + " has no " + kProbeHookProcedure);

  ReplyWindow reply;
  ::SetWindowTextW(reply.Get(), given.c_str());
  // A WH_GETMESSAGE hook runs when the thread takes a message from its queue, so the request below
  // is posted, and only after the hook is in place.
  afx::UniqueHook hook(::SetWindowsHookExW(WH_GETMESSAGE, procedure, probe.Get(),
                                      ::GetWindowThreadProcessId(window, nullptr)));
  if (!hook) Fail("cannot hook the thread of " + Describe(window));
  Post(window, ::RegisterWindowMessageW(kProbeRequestMessage), MAKEWPARAM(question, argument),
       reinterpret_cast<LPARAM>(reply.Get()));
  WaitFor("the answer of the window probe", [&] { return reply.Received(); });
  return reply.Reply();
}

}  // namespace orvelle::e2e
