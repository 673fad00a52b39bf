/*
 * Works a file dialog in another process through its control ids and window messages. It serves
 * both the older dialog and the item dialog, which differ in their name field and in how they show
 * that they changed folder. Controls are looked up anew in each call, because going to a folder
 * can replace the folder view. List view texts pass through memory allocated in the dialog's
 * process. Ok and Cancel return only once the dialog is gone, so its handle is of no use after
 * them.
 */
#include "tests/driver/file_dialogs.h"

#include <commctrl.h>

#include "win32/unique_handle.h"

#include "tests/driver/cross_process_messages.h"
#include "tests/driver/describe.h"
#include "tests/driver/window_actions.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

constexpr int kFileTypeList = 0x470;
constexpr int kLookInCombo = 0x471;
constexpr int kNameCombo = 0x47C;  // the Explorer-style dialog
constexpr int kNameEdit = 0x480;   // the old-style dialog

struct ClassSearch {
  const char* className;
  HWND found;
};

// Returning FALSE ends the enumeration, so the first match is the one kept.
BOOL CALLBACK FindOfClass(HWND child, LPARAM lParam) {
  auto& search = *reinterpret_cast<ClassSearch*>(lParam);
  if (ClassName(child) != search.className) return TRUE;
  search.found = child;
  return FALSE;
}

// The first window below `window` of the class, at any depth; null when there is none.
HWND DescendantOfClass(HWND window, const char* className) {
  ClassSearch search{className, nullptr};
  ::EnumChildWindows(window, &FindOfClass, LPARAM(&search));
  return search.found;
}

// Memory inside another process, for the messages whose answer is written through a pointer.
class RemoteMemory {
 public:
  // For a window that is already gone the id stays 0, OpenProcess fails and the constructor ends
  // in the same Fail as a refused allocation.
  RemoteMemory(HWND window, size_t size) : size_(size) {
    DWORD id = 0;
    ::GetWindowThreadProcessId(window, &id);
    process_.Reset(::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                                 FALSE, id));
    if (process_)
      address_ = ::VirtualAllocEx(process_.Get(), nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    if (!address_) Fail("cannot make room in the process of " + Describe(window));
  }
  // MEM_RELEASE takes size 0 and frees the whole block. This body runs before the members are
  // destroyed, so the process handle is still open here.
  ~RemoteMemory() { ::VirtualFreeEx(process_.Get(), address_, 0, MEM_RELEASE); }
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  void* Address() const { return address_; }
  void Write(size_t offset, const void* bytes, size_t count) const {
    if (!::WriteProcessMemory(process_.Get(), static_cast<char*>(address_) + offset, bytes, count,
                              nullptr))
      Fail("cannot write into another process");
  }
  void Read(size_t offset, void* bytes, size_t count) const {
    if (!::ReadProcessMemory(process_.Get(), static_cast<char*>(address_) + offset, bytes, count,
                             nullptr))
      Fail("cannot read from another process");
  }

 private:
  size_t size_;
  afx::UniqueKernelHandle process_;
  void* address_ = nullptr;
};

}  // namespace

// The file type list is the mark of a file dialog, for the search in WaitForFileDialog too.
bool IsFileDialog(HWND dialog) { return FindControl(dialog, kFileTypeList) != nullptr; }

std::vector<std::string> FileDialogWindow::Filters() const {
  HWND list = Control(dialog_, kFileTypeList);
  std::vector<std::string> filters;
  const auto count = Send(list, CB_GETCOUNT, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    // The system carries combo box texts between processes itself, so a local buffer will do. The
    // extra character is for the NUL, and the resize drops it: a text of 9 gets room for 10 and
    // ends at 9.
    std::wstring text(size_t(Send(list, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    text.resize(size_t(Send(list, CB_GETLBTEXT, index, LPARAM(text.data()))));
    filters.push_back(test::Utf8(text));
  }
  return filters;
}

// A hidden control is passed over, so where both ids exist the field the user can see is the one
// taken.
HWND FileDialogWindow::NameField() const {
  if (HWND combo = FindControl(dialog_, kNameCombo); combo && IsShown(combo)) return combo;
  if (HWND edit = FindControl(dialog_, kNameEdit); edit && IsShown(edit)) return edit;
  Fail("the file dialog \"" + Title() + "\" has no file name field");
}

std::string FileDialogWindow::FileName() const { return WindowText(NameField()); }

// Judged by a missing control, so it means something only for a window already known to be a file
// dialog.
bool FileDialogWindow::IsItemDialog() const {
  return FindControl(dialog_, kLookInCombo) == nullptr;
}

HWND FileDialogWindow::FolderView() const { return DescendantOfClass(dialog_, "SysListView32"); }

std::vector<std::string> FileDialogWindow::ShownNames() const {
  HWND view = FolderView();
  if (!view) Fail("the file dialog \"" + Title() + "\" shows no folder");
  constexpr size_t kLongestName = 32768;
  // The list view follows the pointers in LVM_GETITEMTEXTW within its own address space, so both
  // the LVITEMW and the text buffer behind it must lie there. The structure is laid out by this
  // process, so both need the same pointer size.
  const RemoteMemory memory(view, sizeof(LVITEMW) + kLongestName * sizeof(wchar_t));
  // An address in the other process: it is handed over in the item and must not be dereferenced
  // here.
  auto* const text =
      reinterpret_cast<wchar_t*>(static_cast<char*>(memory.Address()) + sizeof(LVITEMW));
  std::vector<std::string> names;
  const auto count = Send(view, LVM_GETITEMCOUNT, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = int(index);
    item.pszText = text;
    item.cchTextMax = int(kLongestName);
    memory.Write(0, &item, sizeof item);
    // The answer counts the characters without the NUL, so just that many are read back.
    const auto length =
        size_t(Send(view, LVM_GETITEMTEXTW, WPARAM(index), LPARAM(memory.Address())));
    std::wstring name(length, L'\0');
    memory.Read(sizeof(LVITEMW), name.data(), length * sizeof(wchar_t));
    names.push_back(test::Utf8(name));
  }
  return names;
}

void FileDialogWindow::TypeFileName(const std::string& name) const {
  const std::wstring text = test::FromUtf8(name);
  Send(NameField(), WM_SETTEXT, 0, LPARAM(text.c_str()));
}

void FileDialogWindow::ChooseFilter(int index) const {
  HWND list = Control(dialog_, kFileTypeList);
  // CB_SETCURSEL answers with the index it selected, or CB_ERR when the list is too short. It
  // sends the dialog no notification, so those follow by hand.
  if (Send(list, CB_SETCURSEL, WPARAM(index), 0) != index)
    Fail("the file dialog has no file type " + std::to_string(index));
  // What the list tells its dialog when a user picks from it; the dialog takes the choice at
  // the second.
  for (WORD code : {WORD(CBN_SELCHANGE), WORD(CBN_SELENDOK)})
    Send(dialog_, WM_COMMAND, MAKEWPARAM(kFileTypeList, code), LPARAM(list));
}

void FileDialogWindow::OpenFolder(const std::string& folder) const {
  // The last part of the path: C:\music\live gives live. A name without a backslash stays whole,
  // as npos + 1 is 0.
  const std::string name = folder.substr(folder.find_last_of('\\') + 1);
  HWND lookIn = FindControl(dialog_, kLookInCombo);
  // Taken before the click: read later, it could already be the new view, and the wait would never
  // see a change.
  HWND before = FolderView();
  TypeFileName(folder);
  Click(dialog_, IDOK);
  // The older dialog's "Look in" box names the folder it went to. The item dialog has none:
  // it makes its folder view anew for the folder. Either may keep the typed path.
  WaitFor("the file dialog to show the folder \"" + folder + "\"", [&] {
    if (lookIn) return WindowText(lookIn) == name;
    HWND view = FolderView();
    return view && view != before;
  });
  // Done with the click once it answers again.
  Send(dialog_, WM_NULL, 0, 0);
}

// The wait at the end is met only by a quoted list, so the folder must show at least two files.
void FileDialogWindow::SelectAllShown() const {
  HWND view = FolderView();
  if (!view) Fail("the file dialog \"" + Title() + "\" shows no folder");
  // TRUE makes the first parameter the window to focus rather than a direction to move in.
  Post(dialog_, WM_NEXTDLGCTL, WPARAM(view), TRUE);
  WaitFor("the folder view to take the focus", [&] { return Focus(dialog_) == view; });
  // Home goes to the first item, and End with Shift held then extends the selection to the last.
  TypeOnKeyboard(dialog_, {VK_HOME});
  TypeOnKeyboard(dialog_, {VK_END}, {VK_SHIFT});
  // Several names stand in quotes.
  WaitFor("the name field to name the files picked",
          [&] { return FileName().compare(0, 1, "\"") == 0; });
}

void FileDialogWindow::Ok() const { Close(IDOK); }

void FileDialogWindow::Cancel() const { Close(IDCANCEL); }

// The dialog stays open while it asks, so this cannot wait for it to go as Ok does. The caller
// gets the box still to be answered.
MessageBoxWindow FileDialogWindow::OkAskingToReplace(const Program& program) const {
  Click(dialog_, IDOK);
  const MessageBoxWindow box = WaitForMessageBox(program);
  // A box owned by some other window, such as an error from the program itself, is not the
  // dialog's question.
  if (Owner(box.Handle()) != dialog_)
    Fail("\"" + box.Text() + "\" came up where the file dialog should ask to replace the file");
  return box;
}

void FileDialogWindow::Close(int buttonId) const {
  // Read before the click, since afterwards the window may no longer be there to give its title.
  const std::string title = Title();
  Click(dialog_, buttonId);
  WaitUntilGone(dialog_, "the file dialog \"" + title + "\"");
}

FileDialogWindow WaitForFileDialog(const Program& program, Duration timeout) {
  return FileDialogWindow(program.WaitForDialog("a file dialog", IsFileDialog, timeout));
}

}  // namespace orvelle::e2e
