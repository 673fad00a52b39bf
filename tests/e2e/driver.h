// Drives a real program's windows from a test process, as a user would: starts it, finds its
// main window, presses buttons and keys, answers its message boxes and file dialogs, and
// reads back what it shows. Every wait has a deadline; a missed deadline, a message that
// cannot be delivered or a program that ends too early throws DriverFailure, which the test
// framework reports as a failure of the test with the message.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/unique_handle.h"

namespace orvelle::e2e {

using Duration = std::chrono::milliseconds;
inline constexpr Duration kWait{10000};
// Wine sometimes spends ten seconds starting its RPC service before a program's first window.
inline constexpr Duration kStartWait{30000};

struct DriverFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void Fail(const std::string& message);

// Handles what the test process itself receives while it waits (replies sent to it).
void PumpMessages();

// Asks `found` again and again until it gives something true, and returns that.
template <class Find>
auto WaitFor(const std::string& what, Find found, Duration timeout = kWait) -> decltype(found()) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (auto result = found()) return result;
    if (std::chrono::steady_clock::now() > deadline)
      Fail("timed out after " + std::to_string(timeout.count()) + " ms waiting for " + what);
    PumpMessages();
    ::Sleep(15);
  }
}

// Wine shows the Unix file system as drive Z:.
std::string WinePathOfUnixPath(const std::string& unix_path);
// The Orvelle.exe of this build, as a Windows path.
std::string OrvelleExePath();

// A started program. Ends it by force if it is still running when the object goes, so that
// a failed test never leaves a copy behind.
class Program {
 public:
  // `arguments` follow the quoted program path on the command line; an empty `folder`
  // keeps the test's working folder.
  explicit Program(const std::string& exe, const std::string& arguments = "",
                   const std::string& folder = "");
  ~Program();
  Program(Program&&) = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  DWORD Id() const { return id_; }
  bool IsRunning() const;
  // Waits for the process to end and gives its exit code.
  DWORD WaitForExit(Duration timeout = kWait);

  // The visible, unowned, top-level dialog ("#32770") of this process with this caption.
  HWND WaitForMainWindow(const std::string& caption = "Orvelle", Duration timeout = kStartWait);
  HWND MainWindow() const;

  // Top-level windows of this process, in Z order.
  std::vector<HWND> TopLevelWindows() const;
  // Visible top-level dialogs of this process other than the main window.
  std::vector<HWND> OtherDialogs() const;
  // Waits for one of them that `matches` (a message box, a file dialog...); fails if
  // the process ends first.
  template <class Matches>
  HWND WaitForDialog(const std::string& what, Matches matches, Duration timeout = kWait) const {
    return WaitFor(
        what,
        [&]() -> HWND {
          ThrowIfEnded(what);
          for (HWND dialog : OtherDialogs())
            if (matches(dialog)) return dialog;
          return nullptr;
        },
        timeout);
  }
  // Fails when no dialog but the main window shows after `settle`: for actions that must
  // not ask anything.
  void ExpectNoOtherDialog(Duration settle = Duration(500)) const;

 private:
  void ThrowIfEnded(const std::string& while_waiting_for) const;

  afx::UniqueKernelHandle process_;
  DWORD id_ = 0;
  std::string name_;
  HWND main_window_ = nullptr;
};

// --- Reading a window ----------------------------------------------------------------

// All these read across processes; text goes through the wide messages and comes back as ANSI.
std::string WindowText(HWND window);
std::string ClassName(HWND window);
DWORD Style(HWND window);
DWORD ExStyle(HWND window);
int ControlId(HWND control);
HWND Owner(HWND window);
bool Exists(HWND window);
bool IsShown(HWND window);
// The control with this id anywhere inside `dialog`; fails if there is none.
HWND Control(HWND dialog, int id);
HWND FindControl(HWND dialog, int id);  // null when there is none
// The direct children in Z order, which for a dialog is creation and tab order.
std::vector<HWND> Children(HWND window);
// The window that has the keyboard focus in `window`'s thread, or null.
HWND Focus(HWND window);
// `window`'s rectangle in the client coordinates of `dialog`.
RECT RectIn(HWND dialog, HWND window);
RECT ClientRect(HWND window);
void WaitUntilGone(HWND window, const std::string& what, Duration timeout = kWait);

// A rectangle as a dialog template gives it: position and size.
struct DialogRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const DialogRect& other) const;
};
std::ostream& operator<<(std::ostream& out, const DialogRect& rect);

// The base units of a dialog template's font, from which the dialog manager turns dialog
// units into pixels. MapDialogRect does not work on another process's dialog, so the test
// makes the template's font itself.
class DialogUnits {
 public:
  DialogUnits(int base_x, int base_y) : base_x_(base_x), base_y_(base_y) {}
  // Reads dialog template `template_id` from `exe` and measures its font.
  static DialogUnits OfTemplate(const std::string& exe, int template_id);

  DialogRect ToPixels(const DialogRect& units) const;
  DialogRect ToUnits(const DialogRect& pixels) const;  // exact inverse of ToPixels
  DialogRect ToUnits(const RECT& pixels) const;

 private:
  int base_x_, base_y_;
};

// --- Acting on a window --------------------------------------------------------------

// All actions are posted: the program may answer with a modal box, which would block a sent
// message until the box closes.
void Click(HWND dialog, int button_id);        // BM_CLICK on the button
void ChooseCommand(HWND window, int command);  // WM_COMMAND, as a menu item sends it
void ChooseSystemCommand(HWND window, WPARAM value);
void CloseFromTitleBar(HWND window);  // the title bar's close button: SC_CLOSE

enum class Key { Enter, Escape, Space, AltF4, AltSpace, Tab, Up, Down };
// Posts the key's down and up messages to the control of `window` that has the focus, or to
// `window` itself when the focus is elsewhere (without a window manager the focus may not
// come back after a message box closes).
void PressKey(HWND window, Key key);

// A popup menu ("#32768") of the program, such as its system menu opened by Alt+Space. While
// it is open, keys pressed on the window go to the menu.
HWND WaitForMenuPopup(const Program& program, Duration timeout = kWait);

// --- Message boxes -------------------------------------------------------------------

// A dialog is taken for a message box when its text is the static 0xFFFF and every other
// control is one of a message box's buttons or its icon.
bool IsMessageBox(HWND dialog);
class MessageBoxWindow {
 public:
  explicit MessageBoxWindow(HWND box) : box_(box) {}
  HWND Handle() const { return box_; }
  std::string Caption() const { return WindowText(box_); }
  std::string Text() const;
  // The ids of its buttons, in tab order.
  std::vector<int> Buttons() const;
  // Presses the button and waits for the box to go.
  void Press(int button_id) const;

 private:
  HWND box_;
};
MessageBoxWindow WaitForMessageBox(const Program& program, Duration timeout = kWait);

// --- File dialogs --------------------------------------------------------------------

bool IsFileDialog(HWND dialog);
class FileDialogWindow {
 public:
  explicit FileDialogWindow(HWND dialog) : dialog_(dialog) {}
  HWND Handle() const { return dialog_; }
  std::string Title() const { return WindowText(dialog_); }
  // The texts of the file type list.
  std::vector<std::string> Filters() const;
  std::string FileName() const;
  void TypeFileName(const std::string& name) const;
  // Press OK or Cancel and wait for the dialog to go.
  void Ok() const;
  void Cancel() const;

 private:
  HWND NameField() const;
  HWND dialog_;
};
FileDialogWindow WaitForFileDialog(const Program& program, Duration timeout = kWait);

// --- List boxes ----------------------------------------------------------------------

int ListCount(HWND list);
std::vector<std::string> ListEntries(HWND list);
int ListSelection(HWND list);         // LB_ERR when nothing is selected
int ListHorizontalExtent(HWND list);  // how far it scrolls sideways, in pixels
// Clicks or double-clicks the entry with the mouse.
void ClickEntry(HWND list, int index);
void DoubleClickEntry(HWND list, int index);

// --- Menus ---------------------------------------------------------------------------

struct MenuItem {
  std::string text;  // empty for a separator
  UINT id = 0;       // command value; 0 for a separator or a submenu
  bool separator = false;
  UINT state = 0;               // MFS_GRAYED, MFS_CHECKED...
  std::vector<MenuItem> items;  // a submenu's items
  bool operator==(const MenuItem& other) const;
};
std::ostream& operator<<(std::ostream& out, const MenuItem& item);
// Menu `menu_id` as the resource in `exe` holds it.
std::vector<MenuItem> MenuOfExecutable(const std::string& exe, int menu_id);

// --- Read inside the program -----------------------------------------------------------

// Menus and icons cannot be read across processes (GetSystemMenu fails, WM_GETICON answers
// 0), so these are read inside the window's own thread by a probe that a message hook
// loads there.
std::vector<MenuItem> SystemMenuOf(HWND window);
std::vector<MenuItem> MenuBarOf(HWND window);
struct WindowIcons {
  uintptr_t big = 0, small = 0;  // WM_GETICON
  uintptr_t drag = 0;            // WM_QUERYDRAGICON
  uintptr_t resource = 0;        // LoadIcon of the program's icon resource asked about
};
WindowIcons IconsOf(HWND window, int icon_resource_id);

// --- The screen ----------------------------------------------------------------------

// Pixels as 0xRRGGBB, row by row from the top.
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};
// What the screen shows in `rect` (screen coordinates).
Image CaptureScreen(const RECT& rect);
// Bitmap resource `bitmap_id` of `exe` as it would be drawn on this screen.
Image BitmapOfExecutable(const std::string& exe, int bitmap_id);

// --- The registry --------------------------------------------------------------------

// The text of a string value (the key's default value when `value` is empty), or nothing
// when the key or the value is missing or not a string.
std::optional<std::string> RegistryText(HKEY root, const std::string& key,
                                        const std::string& value = "");
// Removes the key with everything below it; nothing when it is missing.
void DeleteRegistryTree(HKEY root, const std::string& key);

}  // namespace orvelle::e2e
