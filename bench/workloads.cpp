/*
 * Drives the window through its own commands and checks what each leaves behind. The Bench methods
 * hand a command to the window, then compare the texts it said and the list's count with what was
 * expected, reporting through the harness. LongestAnswer instead times the window from a second
 * thread while a command runs on the calling one.
 */
#include "workloads.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "res/resource.h"
#include "tests/support/text_conversion.h"
#include "window/main/user_messages.h"

namespace bench {

void Bench::Clear() {
  CheckSaid(window.Give(IDC_CLEAR_LIST), {orvelle::kClearListQuestion}, "clear");
  CheckCount(0, "clear");
}

void Bench::Fill(const std::wstring& path) {
  Clear();
  CheckSaid(window.Give(ID_FILE_OPEN_LIST, path), {}, "open");
}

void Bench::Unselect() {
  list.SetCurSel(-1);
  list.SendMessage(LB_SETTOPINDEX, 0);
}

void Bench::CheckCount(int expected, const std::string& what) {
  harness.Check(list.GetCount() == expected,
                what + ": " + std::to_string(list.GetCount()) + " entries");
}

void Bench::CheckSaid(const std::vector<std::wstring>& said,
                      const std::vector<std::wstring>& expected, const std::string& what) {
  // A match reports nothing to the harness; only a mismatch is recorded, as a failure.
  if (said == expected) return;
  std::string texts;
  for (const std::wstring& text : said) texts += " \"" + orvelle::test::Ansi(text) + "\"";
  harness.Check(false, what + " said" + (said.empty() ? " nothing" : texts));
}

Trial Bench::Opening(const std::wstring& path, size_t n, const std::string& what,
                     std::function<void()> then) {
  // Shared because the second step fills it and the third reads it, both after this function has
  // returned.
  auto said = std::make_shared<std::vector<std::wstring>>();
  return Trial{[this] { Clear(); },
               [this, path, said] { *said = window.Give(ID_FILE_OPEN_LIST, path); },
               [this, n, what, said, then] {
                 CheckSaid(*said, {}, what);
                 CheckCount(int(n), what);
                 then();
               }};
}

double LongestAnswer(Bench& bench, const std::function<void()>& command,
                     const std::function<double()>& endedAt) {
  const HWND window = bench.window.m_hWnd;
  std::atomic<double> commandEnded{0};
  std::atomic<bool> asking{true};
  double longest = 0;
  std::thread asker([&] {
    const auto ended = [&] { return commandEnded > 0 ? commandEnded.load() : endedAt(); };
    while (ended() == 0) {
      const double sent = Seconds();
      DWORD_PTR unused = 0;
      ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &unused);
      const double end = ended();
      // Sent at 2.0 s, ended at 2.3 and answered at 2.5 counts as 300 ms.
      const double answered = end > 0 ? std::min(end, Seconds()) : Seconds();
      longest = std::max(longest, (answered - sent) * 1000);
    }
    asking = false;
  });
  command();
  // Must precede the loop below: with the default `endedAt`, nothing else stops the asker.
  commandEnded = Seconds();
  // The last question may be on its way: answered here, not left waiting for the join.
  while (asking) Settle(window);
  asker.join();
  // Only the asker writes `longest`, so reading it is sound once joined.
  return longest;
}

}  // namespace bench
