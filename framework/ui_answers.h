// Answers given in place of the user to the questions a program's windows ask: AfxMessageBox,
// CFileDialog::DoModal and CFolderPickerDialog::DoModal ask the installed answerer first and
// show nothing when there is one. For a program that drives its own window, as a benchmark
// does; the program installs none, so every question is shown as ever.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace afx {

// What a file dialog is answered with: the chosen files' full paths (none: Cancel) and the
// file type chosen, counted from 1 (0: the one the dialog shows first).
struct FileDialogAnswer {
  std::vector<std::wstring> paths;
  DWORD filterIndex = 0;
};

class UiAnswerer {
 public:
  virtual ~UiAnswerer() = default;
  // The button that answers a message box of this text and type (IDYES, IDOK, ...).
  virtual int AnswerMessageBox(const std::wstring& text, UINT type) = 0;
  // The files an open dialog (or a save dialog, openDialog false) is answered with.
  virtual FileDialogAnswer AnswerFileDialog(bool openDialog) = 0;
  // The folder the folder picker is answered with; empty: Cancel.
  virtual std::wstring AnswerFolderPicker(const std::wstring& title) = 0;
};

// Installs the answerer every question goes to from now on, on the window's thread; nullptr
// shows the questions again. The caller keeps it alive while installed.
void SetUiAnswerer(UiAnswerer* answerer);
// The installed answerer, or nullptr.
UiAnswerer* InstalledUiAnswerer();

}  // namespace afx
