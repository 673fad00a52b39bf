// The working list written after a change of a long list: how long it takes, and the longest
// the window takes to answer meanwhile (the list is read a piece at a time, the file written
// on a thread of its own).
#include <windows.h>

#include <string>

#include "window/list/playlist_box.h"
#include "window/main/working_list_keeper.h"
#include "workloads.h"

namespace bench {
namespace {

// A window of the workload's own that hears, for the keeper, that its writer is done.
class WriterWindow {
 public:
  explicit WriterWindow(orvelle::WorkingListKeeper& keeper) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClass;
    ::RegisterClassW(&windowClass);
    window_ = ::CreateWindowW(kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&keeper));
  }
  ~WriterWindow() { ::DestroyWindow(window_); }
  WriterWindow(const WriterWindow&) = delete;
  WriterWindow& operator=(const WriterWindow&) = delete;
  HWND Handle() const { return window_; }

 private:
  static constexpr wchar_t kClass[] = L"OrvelleBenchWorkingListWriter";
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == orvelle::WorkingListKeeper::kWrittenMessage)
      reinterpret_cast<orvelle::WorkingListKeeper*>(::GetWindowLongPtrW(window, GWLP_USERDATA))->OnWritten();
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  HWND window_ = nullptr;
};

// Runs the thread's messages until the keeper has written the list as it is.
void UntilWritten(const orvelle::WorkingListKeeper& keeper) {
  MSG message;
  while (!keeper.UpToDate() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace

void WorkingListWrite(Bench& bench, size_t n) {
  Harness& harness = bench.harness;
  // The workload's own %LOCALAPPDATA%: the user's working lists stay as they are.
  ::SetEnvironmentVariableW(L"LOCALAPPDATA", bench.files.folder.c_str());
  bench.Fill(bench.files.Text(n, "random"));
  orvelle::WorkingListKeeper keeper;
  WriterWindow writer(keeper);
  const orvelle::Outcome started = keeper.Start(
      writer.Handle(), bench.list, {[&] { return orvelle::PlaylistBox(bench.list).Changes(); }, [] { return true; },
                                    [&](const orvelle::Outcome&) { harness.Check(false, "the working list written"); }});
  harness.Check(bool(started), "the working list kept");
  if (!started) return;
  UntilWritten(keeper);
  int selected = 0;
  Trial write{[] {},
              [&] {
                bench.list.SetCurSel(selected++ % int(n));
                UntilWritten(keeper);
              }};
  harness.RunInTurn({&write});
  harness.Time("working list written after a change", n, "", write.Median());
  const double answer = LongestAnswer(bench, [&] {
    bench.list.SetCurSel(selected++ % int(n));
    UntilWritten(keeper);
  });
  harness.Judged(RowKind::kAnswer, "working list written: longest answer", n, "", answer, "100 ms", 100,
                 n >= 100000 ? 1.0 : 0);
  keeper.EndNormally();
  ::DeleteFileW((bench.files.folder + L"\\Orvelle\\last.list").c_str());
  ::RemoveDirectoryW((bench.files.folder + L"\\Orvelle").c_str());
  bench.Clear();
}

}  // namespace bench
