// The common file dialogs a program opens: how they are told from other dialogs, read and
// answered.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/driver/message_boxes.h"
#include "tests/driver/program.h"
#include "tests/driver/window_reading.h"

namespace orvelle::e2e {

bool IsFileDialog(HWND dialog);
class FileDialogWindow {
 public:
  explicit FileDialogWindow(HWND dialog) : dialog_(dialog) {}
  HWND Handle() const { return dialog_; }
  std::string Title() const { return WindowText(dialog_); }
  // The texts of the file type list.
  std::vector<std::string> Filters() const;
  std::string FileName() const;
  // Whether this is the system's current dialog (IFileOpenDialog) rather than the older one
  // of GetOpenFileName: it has no "Look in" box.
  bool IsItemDialog() const;
  // The names its folder view shows, in the view's order.
  std::vector<std::string> ShownNames() const;
  void TypeFileName(const std::string& name) const;
  // Picks the file type at this index of the list (from 0), as a user picks it.
  void ChooseFilter(int index) const;
  // Types the folder's path and presses OK, as a user goes to a folder, and waits until the
  // dialog shows that folder.
  void OpenFolder(const std::string& folder) const;
  // Puts the focus in the folder view and picks every file it shows with real keys, Home and
  // then Shift+End, and waits until the name field names them. (Ctrl+A does it on Windows;
  // Wine's folder view takes no Ctrl+A.)
  void SelectAllShown() const;
  // Press OK or Cancel and wait for the dialog to go.
  void Ok() const;
  void Cancel() const;
  // Presses OK where a save dialog asks first whether to replace the file it names: waits for
  // that question of the system's, owned by the dialog, and gives it.
  MessageBoxWindow OkAskingToReplace(const Program& program) const;

 private:
  HWND NameField() const;
  HWND FolderView() const;  // null while there is none
  // Presses the button and waits for the dialog to go.
  void Close(int buttonId) const;
  HWND dialog_;
};
FileDialogWindow WaitForFileDialog(const Program& program, Duration timeout = kWait);

}  // namespace orvelle::e2e
