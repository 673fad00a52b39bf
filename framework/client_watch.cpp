// Watches the process that started this copy and tells the application once it has ended.
#include "client_watch.h"

#include <windows.h>
#include <tlhelp32.h>

#include <memory>

#include "win32/unique_handle.h"
#include "win_app.h"

namespace afx {
namespace {

// The process ends on a thread of the pool; the watch tells the program's thread through a
// message-only window.
class ClientWatch {
 public:
  ClientWatch() = default;
  ClientWatch(const ClientWatch&) = delete;
  ClientWatch& operator=(const ClientWatch&) = delete;

  // False when the process cannot be watched.
  bool Start();

 private:
  static constexpr UINT kClientEnded = WM_APP;

  static void CALLBACK OnProcessEnded(void* window, BOOLEAN timedOut);
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Released in reverse order: the wait first, so that no callback posts to a window that is gone.
  UniqueKernelHandle client_;
  UniqueWindowClass windowClass_;
  UniqueWindow window_;
  UniqueWait wait_;
};

std::unique_ptr<ClientWatch> clientWatch;

DWORD ParentProcessId() {
  UniqueFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return 0;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = ::Process32First(snapshot.Get(), &entry); more;
       more = ::Process32Next(snapshot.Get(), &entry)) {
    if (entry.th32ProcessID == ::GetCurrentProcessId()) return entry.th32ParentProcessID;
  }
  return 0;
}

bool ClientWatch::Start() {
  const DWORD parent = ParentProcessId();
  client_.Reset(parent ? ::OpenProcess(SYNCHRONIZE, FALSE, parent) : nullptr);
  if (!client_) return false;

  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &ClientWatch::WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"AfxOleClientWatch";
  windowClass_.Reset(::RegisterClassExW(&windowClass));
  if (!windowClass_) return false;
  window_.Reset(::CreateWindowExW(0, ClassAtomName(windowClass_.Get()), L"", 0, 0, 0, 0, 0,
                                  HWND_MESSAGE, nullptr, instance, nullptr));
  if (!window_) return false;

  return ::RegisterWaitForSingleObject(wait_.Put(), client_.Get(), &ClientWatch::OnProcessEnded,
                                       window_.Get(), INFINITE, WT_EXECUTEONLYONCE);
}

// On a thread of the pool: only posts, everything else happens on the program's thread.
void CALLBACK ClientWatch::OnProcessEnded(void* window, BOOLEAN) {
  ::PostMessageW(static_cast<HWND>(window), kClientEnded, 0, 0);
}

LRESULT CALLBACK ClientWatch::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kClientEnded) return ::DefWindowProcW(window, message, wParam, lParam);
  try {
    if (CWinApp* app = AfxGetApp()) app->OnClientEnded();
  } catch (...) {
    return AfxProcessWndProcException(window, message, wParam, lParam);
  }
  return 0;
}

}  // namespace

void WatchClient() {
  if (clientWatch) return;
  clientWatch = std::make_unique<ClientWatch>();
  if (!clientWatch->Start()) clientWatch.reset();
}

void StopWatchingClient() { clientWatch.reset(); }

}  // namespace afx
