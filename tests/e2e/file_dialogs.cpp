/*
 * Works the standard file dialogs of another process by finding their child controls by id and
 * sending them window messages. WaitForFileDialog picks out the dialog and wraps its handle; the
 * methods then look up the controls afresh on each call. A name is typed first and then confirmed,
 * either by OpenFolder, which leaves the dialog open, or by Ok, which waits for it to go.
 */
#include "tests/e2e/file_dialogs.h"

#include "tests/e2e/cross_process_messages.h"
#include "tests/e2e/window_actions.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

constexpr int kFileTypeList = 0x470;
constexpr int kLookInCombo = 0x471;
constexpr int kNameCombo = 0x47C;  // the Explorer-style dialog
constexpr int kNameEdit = 0x480;   // the old-style dialog

}  // namespace

bool IsFileDialog(HWND dialog) { return FindControl(dialog, kFileTypeList) != nullptr; }

std::vector<std::string> FileDialogWindow::Filters() const {
  HWND list = Control(dialog_, kFileTypeList);
  std::vector<std::string> filters;
  const auto count = Send(list, CB_GETCOUNT, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    // One character more than the reported length, since CB_GETLBTEXT also writes a terminating
    // null; the resize then cuts to the count copied, so "abc" takes 4, then 3.
    std::wstring text(size_t(Send(list, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    text.resize(size_t(Send(list, CB_GETLBTEXT, index, LPARAM(text.data()))));
    filters.push_back(test::Utf8(text));
  }
  return filters;
}

// A hidden field is passed over, so the text goes where a user could type it.
HWND FileDialogWindow::NameField() const {
  if (HWND combo = FindControl(dialog_, kNameCombo); combo && IsShown(combo)) return combo;
  if (HWND edit = FindControl(dialog_, kNameEdit); edit && IsShown(edit)) return edit;
  Fail("the file dialog \"" + Title() + "\" has no file name field");
}

std::string FileDialogWindow::FileName() const { return WindowText(NameField()); }

void FileDialogWindow::TypeFileName(const std::string& name) const {
  const std::wstring text = test::FromUtf8(name);
  Send(NameField(), WM_SETTEXT, 0, LPARAM(text.c_str()));
}

// The index counts from zero. CB_SETCURSEL sends the dialog no notification, hence the messages
// below.
void FileDialogWindow::ChooseFilter(int index) const {
  HWND list = Control(dialog_, kFileTypeList);
  if (Send(list, CB_SETCURSEL, WPARAM(index), 0) != index)
    Fail("the file dialog has no file type " + std::to_string(index));
  // What the list tells its dialog when a user picks from it; the dialog takes the choice at
  // the second.
  for (WORD code : {WORD(CBN_SELCHANGE), WORD(CBN_SELENDOK)})
    Send(dialog_, WM_COMMAND, MAKEWPARAM(kFileTypeList, code), LPARAM(list));
}

// The folder must not end in a backslash: "C:\Music\Album" gives "Album", which the look-in box
// must show.
void FileDialogWindow::OpenFolder(const std::string& folder) const {
  const std::string name = folder.substr(folder.find_last_of('\\') + 1);
  HWND lookIn = Control(dialog_, kLookInCombo);
  TypeFileName(folder);
  Click(dialog_, IDOK);
  WaitFor("the file dialog to show the folder \"" + folder + "\"",
          [&] { return WindowText(lookIn) == name && FileName().empty(); });
}

void FileDialogWindow::Ok() const { Close(IDOK); }

void FileDialogWindow::Cancel() const { Close(IDCANCEL); }

void FileDialogWindow::Close(int buttonId) const {
  // Read before the click, as the window may be gone afterwards.
  const std::string title = Title();
  Click(dialog_, buttonId);
  WaitUntilGone(dialog_, "the file dialog \"" + title + "\"");
}

FileDialogWindow WaitForFileDialog(const Program& program, Duration timeout) {
  return FileDialogWindow(program.WaitForDialog("a file dialog", IsFileDialog, timeout));
}

}  // namespace orvelle::e2e
