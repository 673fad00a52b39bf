// The program's own main window, driven as a user drives it: its commands given as the
// buttons and menus give them, files dropped through its own drop path, and the questions
// its commands ask answered in the user's place (framework/ui_answers.h).
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "bench_data.h"
#include "framework/ui_answers.h"
#include "window/main/orvelle_dlg.h"

namespace bench {

// Answers every message box with Yes (or OK), every file dialog with the files it was given
// for the next one, and keeps what the message boxes said.
class ScriptedAnswers : public afx::UiAnswerer {
 public:
  int AnswerMessageBox(const std::wstring& text, UINT type) override;
  afx::FileDialogAnswer AnswerFileDialog(bool openDialog) override;
  std::wstring AnswerFolderPicker(const std::wstring& title) override;

  // What the next file dialog is answered with; after it, Cancel again.
  void ChooseNext(afx::FileDialogAnswer chosen) { next_ = std::move(chosen); }
  // The texts of the message boxes shown since the last call.
  std::vector<std::wstring> TakeSaid();

 private:
  afx::FileDialogAnswer next_;
  std::vector<std::wstring> said_;
};

// The main window, which runs the given work once its message loop is going and then quits
// as the user quits (File > Quit, Yes).
class BenchWindow : public COrvelleDlg {
 public:
  explicit BenchWindow(std::function<void(BenchWindow&)> work);
  ~BenchWindow() override;

  const CListBox& List() const { return PlaylistControl(); }

  // A command as its button or menu gives it, its file dialog answered with `chosen`, up to
  // the end of the long work it starts; what its message boxes said.
  std::vector<std::wstring> Give(UINT command, afx::FileDialogAnswer chosen = {});
  // The command of one file: Open, Save, Import, Browse.
  std::vector<std::wstring> Give(UINT command, const std::wstring& path) {
    return Give(command, afx::FileDialogAnswer{{path}});
  }
  // Files and folders dropped on the window, up to the end of the drop; what it said.
  std::vector<std::wstring> Drop(const Entries& paths);
  // From the last drop to the end of its long work (its walk) reaching the window, in ms.
  double DropWalkMs() const { return (workEnded_ - dropped_) * 1000; }
  // When the window heard that its long work had ended, 0 until it has since the last drop.
  double WorkEndedAt() const { return workEnded_; }
  void ForgetLongWorkEnd() { workEnded_ = 0; }
  // Whether quitting asked once; DoModal gives IDOK when the Yes ended the window.
  bool QuitAsked() const { return quitAsked_; }

 protected:
  BOOL OnInitDialog() override;
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  // Runs the window's messages until its long work has ended.
  void WaitForLongWork();

  std::function<void(BenchWindow&)> work_;
  ScriptedAnswers answers_;
  double dropped_ = 0;
  std::atomic<double> workEnded_{0};
  bool quitAsked_ = false;
};

}  // namespace bench
