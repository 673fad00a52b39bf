#include "bench_window.h"

#include <shlobj.h>

#include <cstring>
#include <utility>

#include "harness.h"
#include "res/resource.h"
#include "window/main/user_messages.h"

namespace bench {
namespace {

// Messages of the benchmark's own, apart from the window's (window/main).
constexpr UINT kRunWork = WM_APP + 90;
constexpr UINT kEndAnyway = WM_APP + 91;

// A drop of the paths as Explorer makes one: a DROPFILES of wide paths, each ended by a NUL,
// and a NUL after the last. Sent, not posted: the window's drop handler frees it, as it
// frees every drop (DragFinish).
void SendDrop(HWND window, const Entries& paths) {
  std::wstring list;
  for (const std::wstring& path : paths) list += path + L'\0';
  list += L'\0';
  const size_t size = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  HGLOBAL drop = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!drop) return;
  auto* files = static_cast<DROPFILES*>(::GlobalLock(drop));
  files->pFiles = sizeof(DROPFILES);
  files->fWide = TRUE;
  RECT client{};
  ::GetClientRect(window, &client);
  files->pt = {client.right / 2, client.bottom / 2};
  std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), list.data(),
              list.size() * sizeof(wchar_t));
  ::GlobalUnlock(drop);
  ::SendMessageW(window, WM_DROPFILES, WPARAM(drop), 0);
}

}  // namespace

int ScriptedAnswers::AnswerMessageBox(const std::wstring& text, UINT type) {
  said_.push_back(text);
  switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    default: return IDOK;
  }
}

afx::FileDialogAnswer ScriptedAnswers::AnswerFileDialog(bool) { return std::exchange(next_, {}); }

std::wstring ScriptedAnswers::AnswerFolderPicker(const std::wstring&) {
  afx::FileDialogAnswer chosen = std::exchange(next_, {});
  return chosen.paths.empty() ? std::wstring() : chosen.paths[0];
}

std::vector<std::wstring> ScriptedAnswers::TakeSaid() { return std::exchange(said_, {}); }

BenchWindow::BenchWindow(std::function<void(BenchWindow&)> work) : work_(std::move(work)) {
  afx::SetUiAnswerer(&answers_);
}

BenchWindow::~BenchWindow() { afx::SetUiAnswerer(nullptr); }

std::vector<std::wstring> BenchWindow::Give(UINT command, afx::FileDialogAnswer chosen) {
  answers_.TakeSaid();
  answers_.ChooseNext(std::move(chosen));
  SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
  WaitForLongWork();
  answers_.ChooseNext({});
  return answers_.TakeSaid();
}

std::vector<std::wstring> BenchWindow::Drop(const Entries& paths) {
  answers_.TakeSaid();
  workEnded_ = 0;
  dropped_ = Seconds();
  SendDrop(m_hWnd, paths);
  WaitForLongWork();
  return answers_.TakeSaid();
}

void BenchWindow::WaitForLongWork() {
  MSG message;
  while (LongWorkRunning() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

BOOL BenchWindow::OnInitDialog() {
  COrvelleDlg::OnInitDialog();
  PostMessage(kRunWork);
  return TRUE;
}

bool BenchWindow::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == orvelle::LongWork::kEndedMessage) workEnded_ = Seconds();
  if (message == kEndAnyway) {
    EndDialog(IDABORT);
    return true;
  }
  if (message != kRunWork) return COrvelleDlg::OnWndMsg(message, wParam, lParam, result);
  work_(*this);
  // Quitting asks once; answered Yes, the window ends (IDOK) before it takes another message.
  // Should it not, it is ended all the same, with IDABORT.
  const std::vector<std::wstring> said = Give(ID_FILE_QUIT);
  quitAsked_ = said == std::vector<std::wstring>{orvelle::kQuitQuestion};
  PostMessage(kEndAnyway);
  return true;
}

}  // namespace bench
