#include "driver.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "tests/support/text_conversion.h"
#include "window_probe.h"

namespace orvelle::e2e {
namespace {

struct HookTraits {
  using Handle = HHOOK;
  static Handle Invalid() { return nullptr; }
  static void Release(Handle hook) { ::UnhookWindowsHookEx(hook); }
};
using UniqueHook = afx::UniqueHandle<HookTraits>;
using afx::UniqueGdiObject;
using afx::UniqueMemoryDc;
using afx::UniqueMenu;
using afx::UniqueModule;
using afx::UniqueWindow;
using test::Ansi;
using test::Wide;

// The screen's device context, given back when done.
class ScreenDc {
 public:
  ScreenDc() : dc_(::GetDC(nullptr)) {
    if (!dc_) Fail("cannot get the screen's device context");
  }
  ~ScreenDc() { ::ReleaseDC(nullptr, dc_); }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// Selects an object into a device context for one scope.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  ~Selection() { ::SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

std::string Hex(uintptr_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << value;
  return text.str();
}
std::string Describe(HWND window) { return "window " + Hex(reinterpret_cast<uintptr_t>(window)); }

// Without a window manager Wine waits 2 s for one each time a top-level window is hidden, so a
// program may take a few seconds to answer right after closing a box.
constexpr UINT kAnswerTimeoutMs = 10000;

// Sent with a deadline: a hung or vanished program fails the test instead of hanging it.
LRESULT Send(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  ::SetLastError(ERROR_SUCCESS);
  // Wine fails some messages to another process without setting an error (WM_GETICON does);
  // those count as answered with 0.
  if (!::SendMessageTimeoutW(window, message, wparam, lparam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                             &result) &&
      (::GetLastError() != ERROR_SUCCESS || !::IsWindow(window)))
    Fail("message " + Hex(message) + " to " + Describe(window) + " was not answered (error " +
         std::to_string(::GetLastError()) + ")");
  return LRESULT(result);
}

void Post(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!::PostMessageW(window, message, wparam, lparam))
    Fail("cannot post message " + Hex(message) + " to " + Describe(window));
}

struct WindowsOfProcess {
  DWORD process_id;
  std::vector<HWND> found;
};
BOOL CALLBACK CollectWindowOfProcess(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<WindowsOfProcess*>(context);
  DWORD owner_process = 0;
  ::GetWindowThreadProcessId(window, &owner_process);
  if (owner_process == search.process_id) search.found.push_back(window);
  return TRUE;
}

std::vector<HWND> TopLevelWindowsOf(DWORD process_id) {
  WindowsOfProcess search{process_id, {}};
  ::EnumWindows(CollectWindowOfProcess, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct ControlSearch {
  int id;
  HWND found;
};
BOOL CALLBACK StopAtControl(HWND child, LPARAM context) {
  auto& search = *reinterpret_cast<ControlSearch*>(context);
  if (::GetDlgCtrlID(child) != search.id) return TRUE;
  search.found = child;
  return FALSE;
}

bool IsDialogWindow(HWND window) { return ClassName(window) == "#32770"; }

std::string ProgramName(const std::string& exe) {
  const auto slash = exe.find_last_of("\\/");
  return slash == std::string::npos ? exe : exe.substr(slash + 1);
}

}  // namespace

void Fail(const std::string& message) { throw DriverFailure(message); }

void PumpMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

std::string WinePathOfUnixPath(const std::string& unix_path) {
  std::string path = "Z:" + unix_path;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string OrvelleExePath() { return WinePathOfUnixPath(ORVELLE_EXE_UNIX_PATH); }

// --- Program -------------------------------------------------------------------------

Program::Program(const std::string& exe, const std::string& arguments, const std::string& folder)
    : name_(ProgramName(exe)) {
  std::string command_line = "\"" + exe + "\"";
  if (!arguments.empty()) command_line += " " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  if (!::CreateProcessA(exe.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &started))
    Fail("cannot start " + command_line + ": error " + std::to_string(::GetLastError()));
  process_.Reset(started.hProcess);
  afx::UniqueKernelHandle thread(started.hThread);
  id_ = started.dwProcessId;
}

Program::~Program() {
  if (process_ && IsRunning()) {
    ::TerminateProcess(process_.Get(), 1);
    ::WaitForSingleObject(process_.Get(), kAnswerTimeoutMs);
  }
}

bool Program::IsRunning() const { return ::WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT; }

DWORD Program::WaitForExit(Duration timeout) {
  const DWORD waited = ::WaitForSingleObject(process_.Get(), DWORD(timeout.count()));
  if (waited != WAIT_OBJECT_0)
    Fail(name_ + " still runs " + std::to_string(timeout.count()) +
         " ms after it should have ended");
  DWORD exit_code = 0;
  ::GetExitCodeProcess(process_.Get(), &exit_code);
  return exit_code;
}

void Program::ThrowIfEnded(const std::string& while_waiting_for) const {
  if (IsRunning()) return;
  DWORD exit_code = 0;
  ::GetExitCodeProcess(process_.Get(), &exit_code);
  Fail(name_ + " ended with exit code " + std::to_string(exit_code) + " while waiting for " +
       while_waiting_for);
}

std::vector<HWND> Program::TopLevelWindows() const { return TopLevelWindowsOf(id_); }

HWND Program::WaitForMainWindow(const std::string& caption, Duration timeout) {
  const std::string what = "the main window \"" + caption + "\" of " + name_;
  main_window_ = WaitFor(
      what,
      [&]() -> HWND {
        ThrowIfEnded(what);
        for (HWND window : TopLevelWindows())
          if (::IsWindowVisible(window) && !Owner(window) && IsDialogWindow(window) &&
              WindowText(window) == caption)
            return window;
        return nullptr;
      },
      timeout);
  return main_window_;
}

HWND Program::MainWindow() const {
  if (!main_window_) Fail("the test asked for the main window before waiting for it");
  return main_window_;
}

std::vector<HWND> Program::OtherDialogs() const {
  std::vector<HWND> dialogs;
  for (HWND window : TopLevelWindows())
    if (window != main_window_ && ::IsWindowVisible(window) && IsDialogWindow(window))
      dialogs.push_back(window);
  return dialogs;
}

void Program::ExpectNoOtherDialog(Duration settle) const {
  const auto deadline = std::chrono::steady_clock::now() + settle;
  do {
    for (HWND dialog : OtherDialogs()) {
      std::string shown = "\"" + WindowText(dialog) + "\"";
      if (HWND text = FindControl(dialog, 0xFFFF)) shown += " saying \"" + WindowText(text) + "\"";
      Fail(name_ + " shows the dialog " + shown + " where it should show none");
    }
    PumpMessages();
    ::Sleep(15);
  } while (std::chrono::steady_clock::now() < deadline);
}

// --- Reading a window ----------------------------------------------------------------

namespace {
std::wstring WideWindowText(HWND window) {
  const auto length = size_t(Send(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  const auto copied = size_t(Send(window, WM_GETTEXT, text.size(), LPARAM(text.data())));
  text.resize(std::min(copied, length));
  return text;
}
}  // namespace

std::string WindowText(HWND window) { return Ansi(WideWindowText(window)); }

std::string ClassName(HWND window) {
  char name[257] = {};  // the system limits class names to 256 characters
  if (!::GetClassNameA(window, name, sizeof(name)))
    Fail("cannot read the class of " + Describe(window));
  return name;
}

DWORD Style(HWND window) { return DWORD(::GetWindowLongW(window, GWL_STYLE)); }
DWORD ExStyle(HWND window) { return DWORD(::GetWindowLongW(window, GWL_EXSTYLE)); }
int ControlId(HWND control) { return ::GetDlgCtrlID(control); }
HWND Owner(HWND window) { return ::GetWindow(window, GW_OWNER); }
bool Exists(HWND window) { return ::IsWindow(window) != FALSE; }
bool IsShown(HWND window) { return ::IsWindowVisible(window) != FALSE; }

HWND FindControl(HWND dialog, int id) {
  // A direct child first: deeper down, other windows may carry the same id.
  if (HWND child = ::GetDlgItem(dialog, id)) return child;
  ControlSearch search{id, nullptr};
  ::EnumChildWindows(dialog, StopAtControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Control(HWND dialog, int id) {
  HWND control = FindControl(dialog, id);
  if (!control) Fail("\"" + WindowText(dialog) + "\" has no control with id " + std::to_string(id));
  return control;
}

std::vector<HWND> Children(HWND window) {
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

HWND Focus(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info))
    Fail("cannot read the focus of the thread of " + Describe(window));
  return info.hwndFocus;
}

RECT RectIn(HWND dialog, HWND window) {
  RECT rect{};
  if (!::GetWindowRect(window, &rect)) Fail("cannot read the rectangle of " + Describe(window));
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

RECT ClientRect(HWND window) {
  RECT rect{};
  if (!::GetClientRect(window, &rect)) Fail("cannot read the client area of " + Describe(window));
  return rect;
}

void WaitUntilGone(HWND window, const std::string& what, Duration timeout) {
  WaitFor(
      what + " to close", [&] { return !Exists(window) || !IsShown(window); }, timeout);
}

bool DialogRect::operator==(const DialogRect& other) const {
  return x == other.x && y == other.y && width == other.width && height == other.height;
}

std::ostream& operator<<(std::ostream& out, const DialogRect& rect) {
  return out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}

// --- Dialog units --------------------------------------------------------------------

namespace {

// Walks a dialog template resource.
class TemplateReader {
 public:
  TemplateReader(const BYTE* data, size_t size) : data_(data), size_(size) {}
  WORD Word() { return Read<WORD>(); }
  DWORD DWord() { return Read<DWORD>(); }
  BYTE Byte() { return Read<BYTE>(); }
  void Skip(size_t bytes) {
    Need(bytes);
    at_ += bytes;
  }
  // A name or an ordinal: 0 for none, 0xFFFF and a number, or a string.
  void SkipNameOrOrdinal() {
    const WORD first = Word();
    if (first == 0xFFFF)
      Word();
    else if (first != 0)
      while (Word() != 0) {
      }
  }
  std::wstring String() {
    std::wstring text;
    for (WORD c = Word(); c != 0; c = Word()) text += wchar_t(c);
    return text;
  }

 private:
  void Need(size_t bytes) const {
    if (at_ + bytes > size_) Fail("the dialog template ends too early");
  }
  template <class T>
  T Read() {
    Need(sizeof(T));
    T value;
    std::memcpy(&value, data_ + at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  const BYTE* data_;
  size_t size_;
  size_t at_ = 0;
};

struct TemplateFont {
  int points = 0;
  int weight = FW_DONTCARE;
  bool italic = false;
  std::wstring face;
};

}  // namespace

DialogUnits DialogUnits::OfTemplate(const std::string& exe, int template_id) {
  UniqueModule module(::LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  if (!module) Fail("cannot open " + exe + " to read its resources");
  HRSRC found = ::FindResourceA(module.Get(), MAKEINTRESOURCEA(template_id), MAKEINTRESOURCEA(5));
  HGLOBAL loaded = found ? ::LoadResource(module.Get(), found) : nullptr;
  const auto* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
  if (!data) Fail(exe + " has no dialog template " + std::to_string(template_id));
  TemplateReader reader(data, ::SizeofResource(module.Get(), found));

  const bool extended = data[2] == 0xFF && data[3] == 0xFF;
  TemplateFont font;
  DWORD style = 0;
  if (extended) {
    reader.Skip(2 * sizeof(WORD) + 2 * sizeof(DWORD));  // version, signature, help id, ex style
    style = reader.DWord();
  } else {
    style = reader.DWord();
    reader.Skip(sizeof(DWORD));  // extended style
  }
  reader.Skip(5 * sizeof(WORD));  // number of controls, x, y, cx, cy
  reader.SkipNameOrOrdinal();     // menu
  reader.SkipNameOrOrdinal();     // window class
  reader.String();                // caption
  if (!(style & DS_SETFONT))
    Fail("dialog template " + std::to_string(template_id) + " names no font");
  font.points = reader.Word();
  if (extended) {
    font.weight = reader.Word();
    font.italic = reader.Byte() != 0;
    reader.Byte();  // character set: the dialog manager asks for the default one
  }
  font.face = reader.String();

  // Made as the dialog manager makes it, measured as it measures it.
  ScreenDc screen;
  UniqueGdiObject made(
      ::CreateFontW(-::MulDiv(font.points, ::GetDeviceCaps(screen.Get(), LOGPIXELSY), 72), 0, 0, 0,
                    font.weight, font.italic, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY,
                    FF_DONTCARE, font.face.c_str()));
  if (!made) Fail("cannot make the dialog font " + Ansi(font.face));
  Selection selected(screen.Get(), made.Get());
  TEXTMETRICW metrics{};
  SIZE alphabet{};
  static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  if (!::GetTextMetricsW(screen.Get(), &metrics) ||
      !::GetTextExtentPoint32W(screen.Get(), kLetters, 52, &alphabet))
    Fail("cannot measure the dialog font " + Ansi(font.face));
  return DialogUnits((alphabet.cx / 26 + 1) / 2, metrics.tmHeight);
}

DialogRect DialogUnits::ToPixels(const DialogRect& units) const {
  // The dialog manager maps position and size each on its own, not the corners.
  return {::MulDiv(units.x, base_x_, 4), ::MulDiv(units.y, base_y_, 8),
          ::MulDiv(units.width, base_x_, 4), ::MulDiv(units.height, base_y_, 8)};
}

// Exact while a dialog unit is smaller than a pixel either way (base units above 4 and 8),
// as with every usable dialog font.
DialogRect DialogUnits::ToUnits(const DialogRect& pixels) const {
  return {::MulDiv(pixels.x, 4, base_x_), ::MulDiv(pixels.y, 8, base_y_),
          ::MulDiv(pixels.width, 4, base_x_), ::MulDiv(pixels.height, 8, base_y_)};
}

DialogRect DialogUnits::ToUnits(const RECT& pixels) const {
  return ToUnits(
      DialogRect{pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top});
}

// --- Acting on a window --------------------------------------------------------------

void Click(HWND dialog, int button_id) { Post(Control(dialog, button_id), BM_CLICK, 0, 0); }

void ChooseCommand(HWND window, int command) {
  Post(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void ChooseSystemCommand(HWND window, WPARAM value) { Post(window, WM_SYSCOMMAND, value, 0); }

void CloseFromTitleBar(HWND window) { ChooseSystemCommand(window, SC_CLOSE); }

void PressKey(HWND window, Key key) {
  struct Stroke {
    UINT virtual_key;
    bool alt;
  };
  // In the order of Key.
  static const Stroke kStrokes[] = {{VK_RETURN, false}, {VK_ESCAPE, false}, {VK_SPACE, false},
                                    {VK_F4, true},      {VK_SPACE, true},   {VK_TAB, false},
                                    {VK_UP, false},     {VK_DOWN, false}};
  const Stroke stroke = kStrokes[static_cast<size_t>(key)];
  HWND focus = Focus(window);
  HWND target = focus && (focus == window || ::IsChild(window, focus)) ? focus : window;
  const LPARAM scan = LPARAM(::MapVirtualKeyW(stroke.virtual_key, MAPVK_VK_TO_VSC)) << 16;
  const LPARAM alt_down = stroke.alt ? LPARAM(KF_ALTDOWN) << 16 : 0;
  const LPARAM released = LPARAM((KF_REPEAT | KF_UP) << 16);
  Post(target, stroke.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, stroke.virtual_key, 1 | scan | alt_down);
  Post(target, stroke.alt ? WM_SYSKEYUP : WM_KEYUP, stroke.virtual_key,
       1 | scan | alt_down | released);
}

HWND WaitForMenuPopup(const Program& program, Duration timeout) {
  return WaitFor(
      "a popup menu",
      [&]() -> HWND {
        for (HWND window : program.TopLevelWindows())
          if (::IsWindowVisible(window) && ClassName(window) == "#32768") return window;
        return nullptr;
      },
      timeout);
}

// --- Message boxes -------------------------------------------------------------------

bool IsMessageBox(HWND dialog) {
  bool has_text = false;
  for (HWND child : Children(dialog)) {
    const int id = ControlId(child);
    const std::string kind = ClassName(child);
    if (kind == "Static" && id == 0xFFFF)
      has_text = true;
    else if (kind == "Button" && id >= IDOK && id <= IDCONTINUE)
      continue;
    else if (kind == "Static" && (Style(child) & SS_TYPEMASK) == SS_ICON)
      continue;
    else
      return false;
  }
  return has_text;
}

std::string MessageBoxWindow::Text() const { return WindowText(Control(box_, 0xFFFF)); }

std::vector<int> MessageBoxWindow::Buttons() const {
  std::vector<int> ids;
  for (HWND child : Children(box_))
    if (ClassName(child) == "Button" && IsShown(child)) ids.push_back(ControlId(child));
  return ids;
}

void MessageBoxWindow::Press(int button_id) const {
  const std::string what = "the message box \"" + Text() + "\"";
  Click(box_, button_id);
  WaitUntilGone(box_, what);
}

MessageBoxWindow WaitForMessageBox(const Program& program, Duration timeout) {
  return MessageBoxWindow(program.WaitForDialog("a message box", IsMessageBox, timeout));
}

// --- File dialogs --------------------------------------------------------------------

namespace {
constexpr int kFileTypeList = 0x470;
constexpr int kNameCombo = 0x47C;  // the Explorer-style dialog
constexpr int kNameEdit = 0x480;   // the old-style dialog
}  // namespace

bool IsFileDialog(HWND dialog) { return FindControl(dialog, kFileTypeList) != nullptr; }

std::vector<std::string> FileDialogWindow::Filters() const {
  HWND list = Control(dialog_, kFileTypeList);
  std::vector<std::string> filters;
  const auto count = Send(list, CB_GETCOUNT, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    std::wstring text(size_t(Send(list, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    text.resize(size_t(Send(list, CB_GETLBTEXT, index, LPARAM(text.data()))));
    filters.push_back(Ansi(text));
  }
  return filters;
}

HWND FileDialogWindow::NameField() const {
  if (HWND combo = FindControl(dialog_, kNameCombo); combo && IsShown(combo)) return combo;
  if (HWND edit = FindControl(dialog_, kNameEdit); edit && IsShown(edit)) return edit;
  Fail("the file dialog \"" + Title() + "\" has no file name field");
}

std::string FileDialogWindow::FileName() const { return WindowText(NameField()); }

void FileDialogWindow::TypeFileName(const std::string& name) const {
  const std::wstring text = Wide(name);
  Send(NameField(), WM_SETTEXT, 0, LPARAM(text.c_str()));
}

void FileDialogWindow::Ok() const {
  const std::string title = Title();
  Click(dialog_, IDOK);
  WaitUntilGone(dialog_, "the file dialog \"" + title + "\"");
}

void FileDialogWindow::Cancel() const {
  const std::string title = Title();
  Click(dialog_, IDCANCEL);
  WaitUntilGone(dialog_, "the file dialog \"" + title + "\"");
}

FileDialogWindow WaitForFileDialog(const Program& program, Duration timeout) {
  return FileDialogWindow(program.WaitForDialog("a file dialog", IsFileDialog, timeout));
}

// --- List boxes ----------------------------------------------------------------------

int ListCount(HWND list) { return int(Send(list, LB_GETCOUNT, 0, 0)); }

std::vector<std::string> ListEntries(HWND list) {
  std::vector<std::string> entries;
  const int count = ListCount(list);
  for (int index = 0; index < count; ++index) {
    const auto length = Send(list, LB_GETTEXTLEN, index, 0);
    if (length == LB_ERR) Fail("the list has no entry " + std::to_string(index));
    std::wstring text(size_t(length) + 1, L'\0');
    text.resize(size_t(Send(list, LB_GETTEXT, index, LPARAM(text.data()))));
    entries.push_back(Ansi(text));
  }
  return entries;
}

int ListSelection(HWND list) { return int(Send(list, LB_GETCURSEL, 0, 0)); }

int ListHorizontalExtent(HWND list) { return int(Send(list, LB_GETHORIZONTALEXTENT, 0, 0)); }

namespace {
LPARAM EntryCentre(HWND list, int index) {
  const auto top = Send(list, LB_GETTOPINDEX, 0, 0);
  const auto height = Send(list, LB_GETITEMHEIGHT, 0, 0);
  if (index < top || index >= ListCount(list))
    Fail("entry " + std::to_string(index) + " is not in view");
  return MAKELPARAM(4, (index - top) * height + height / 2);
}
}  // namespace

void ClickEntry(HWND list, int index) {
  const LPARAM at = EntryCentre(list, index);
  Post(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  Post(list, WM_LBUTTONUP, 0, at);
}

void DoubleClickEntry(HWND list, int index) {
  const LPARAM at = EntryCentre(list, index);
  Post(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  Post(list, WM_LBUTTONUP, 0, at);
  Post(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  Post(list, WM_LBUTTONUP, 0, at);
}

// --- Menus ---------------------------------------------------------------------------

bool MenuItem::operator==(const MenuItem& other) const {
  return text == other.text && id == other.id && separator == other.separator &&
         state == other.state && items == other.items;
}

std::ostream& operator<<(std::ostream& out, const MenuItem& item) {
  if (item.separator) return out << "separator";
  out << "\"" << item.text << "\"";
  if (item.state) out << " state " << Hex(item.state);
  if (item.items.empty()) return out << " (" << item.id << ")";
  out << " [";
  for (size_t i = 0; i < item.items.size(); ++i) out << (i ? ", " : "") << item.items[i];
  return out << "]";
}

namespace {
std::vector<MenuItem> ItemsOf(HMENU menu) {
  std::vector<MenuItem> items;
  const int count = ::GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_STATE;
    if (!::GetMenuItemInfoA(menu, UINT(position), TRUE, &info))
      Fail("cannot read menu item " + std::to_string(position));
    MenuItem item;
    item.separator = (info.fType & MFT_SEPARATOR) != 0;
    if (!item.separator) {
      item.state = info.fState;
      item.text.assign(info.cch + 1, '\0');
      info.dwTypeData = item.text.data();
      info.cch = UINT(item.text.size());
      ::GetMenuItemInfoA(menu, UINT(position), TRUE, &info);
      item.text.resize(info.cch);
      if (info.hSubMenu)
        item.items = ItemsOf(info.hSubMenu);
      else
        item.id = info.wID;
    }
    items.push_back(std::move(item));
  }
  return items;
}

// Rebuilds the tree of menu items from the probe's lines (see window_probe.h).
std::vector<MenuItem> ParseMenu(const std::string& answer) {
  std::vector<MenuItem> top;
  std::vector<std::vector<MenuItem>*> levels{&top};
  std::istringstream lines(answer);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string depth, kind, id, state;
    if (!std::getline(fields, depth, '\t') || !std::getline(fields, kind, '\t') ||
        std::stoul(depth) >= levels.size())
      Fail("the window probe sent the unreadable menu line \"" + line + "\"");
    levels.resize(std::stoul(depth) + 1);
    MenuItem item;
    item.separator = kind == "S";
    if (!item.separator) {
      if (!std::getline(fields, id, '\t') || !std::getline(fields, state, '\t'))
        Fail("the window probe sent the unreadable menu line \"" + line + "\"");
      std::getline(fields, item.text);
      item.id = UINT(std::stoul(id));
      item.state = UINT(std::stoul(state));
    }
    levels.back()->push_back(std::move(item));
    if (kind == "P") levels.push_back(&levels.back()->back().items);
  }
  return top;
}

// A message-only window that keeps what the probe sends back.
class ReplyWindow {
 public:
  ReplyWindow() {
    static const ATOM kind = [] {
      WNDCLASSW type{};
      type.lpfnWndProc = Receive;
      type.hInstance = ::GetModuleHandleW(nullptr);
      type.lpszClassName = L"OrvelleE2eProbeReply";
      return ::RegisterClassW(&type);
    }();
    window_.Reset(::CreateWindowExW(0, reinterpret_cast<LPCWSTR>(uintptr_t(kind)), L"", 0, 0, 0, 0,
                                    0, HWND_MESSAGE, nullptr, ::GetModuleHandleW(nullptr),
                                    nullptr));
    if (!window_) Fail("cannot make a window for the probe's reply");
    ::SetWindowLongPtrW(window_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  HWND Get() const { return window_.Get(); }
  bool Received() const { return received_; }
  const std::string& Reply() const { return reply_; }

 private:
  static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<ReplyWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_COPYDATA && self) {
      const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lparam);
      self->reply_.assign(static_cast<const char*>(data.lpData), data.cbData);
      self->received_ = true;
      return TRUE;
    }
    return ::DefWindowProcW(window, message, wparam, lparam);
  }

  UniqueWindow window_;
  std::string reply_;
  bool received_ = false;
};
}  // namespace

std::vector<MenuItem> MenuOfExecutable(const std::string& exe, int menu_id) {
  UniqueModule module(::LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  if (!module) Fail("cannot open " + exe + " to read its resources");
  UniqueMenu menu(::LoadMenuA(module.Get(), MAKEINTRESOURCEA(menu_id)));
  if (!menu) Fail(exe + " has no menu " + std::to_string(menu_id));
  return ItemsOf(menu.Get());
}

namespace {
// Asks the window probe inside `window`'s thread and gives its answer.
std::string AskProbe(HWND window, unsigned question, WORD argument) {
  const std::string probe_path = WinePathOfUnixPath(ORVELLE_E2E_PROBE_UNIX_PATH);
  UniqueModule probe(::LoadLibraryA(probe_path.c_str()));
  if (!probe) Fail("cannot load the window probe " + probe_path);
  auto procedure = reinterpret_cast<HOOKPROC>(
      reinterpret_cast<void*>(::GetProcAddress(probe.Get(), kProbeHookProcedure)));
  if (!procedure) Fail(probe_path + " has no " + kProbeHookProcedure);

  ReplyWindow reply;
  UniqueHook hook(::SetWindowsHookExA(WH_GETMESSAGE, procedure, probe.Get(),
                                      ::GetWindowThreadProcessId(window, nullptr)));
  if (!hook) Fail("cannot hook the thread of " + Describe(window));
  Post(window, ::RegisterWindowMessageA(kProbeRequestMessage), MAKEWPARAM(question, argument),
       reinterpret_cast<LPARAM>(reply.Get()));
  WaitFor("the answer of the window probe", [&] { return reply.Received(); });
  return reply.Reply();
}
}  // namespace

std::vector<MenuItem> SystemMenuOf(HWND window) {
  return ParseMenu(AskProbe(window, kAskSystemMenu, 0));
}

std::vector<MenuItem> MenuBarOf(HWND window) { return ParseMenu(AskProbe(window, kAskMenuBar, 0)); }

WindowIcons IconsOf(HWND window, int icon_resource_id) {
  std::istringstream answer(AskProbe(window, kAskIcons, WORD(icon_resource_id)));
  WindowIcons icons;
  if (!(answer >> icons.big >> icons.small >> icons.drag >> icons.resource))
    Fail("the window probe sent an unreadable answer about icons");
  return icons;
}

// --- The screen ----------------------------------------------------------------------

Image CaptureScreen(const RECT& rect) {
  Image image;
  image.width = rect.right - rect.left;
  image.height = rect.bottom - rect.top;
  if (image.width <= 0 || image.height <= 0) Fail("cannot capture an empty rectangle");
  ScreenDc screen;
  UniqueMemoryDc memory(::CreateCompatibleDC(screen.Get()));
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = image.width;
  format.bmiHeader.biHeight = -image.height;  // rows from the top
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueGdiObject bitmap(
      ::CreateDIBSection(screen.Get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!memory || !bitmap) Fail("cannot make a bitmap to capture the screen into");
  {
    Selection selected(memory.Get(), bitmap.Get());
    if (!::BitBlt(memory.Get(), 0, 0, image.width, image.height, screen.Get(), rect.left, rect.top,
                  SRCCOPY))
      Fail("cannot copy from the screen");
  }
  ::GdiFlush();
  const auto* pixels = static_cast<const uint32_t*>(bits);
  image.pixels.assign(pixels, pixels + size_t(image.width) * image.height);
  for (auto& pixel : image.pixels) pixel &= 0xFFFFFF;
  return image;
}

Image BitmapOfExecutable(const std::string& exe, int bitmap_id) {
  UniqueModule module(::LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  if (!module) Fail("cannot open " + exe + " to read its resources");
  UniqueGdiObject bitmap(::LoadImageA(module.Get(), MAKEINTRESOURCEA(bitmap_id), IMAGE_BITMAP, 0, 0,
                                      LR_CREATEDIBSECTION));
  BITMAP size{};
  if (!bitmap || !::GetObjectA(bitmap.Get(), sizeof(size), &size))
    Fail(exe + " has no bitmap " + std::to_string(bitmap_id));
  Image image;
  image.width = size.bmWidth;
  image.height = size.bmHeight;
  image.pixels.resize(size_t(image.width) * image.height);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = image.width;
  format.bmiHeader.biHeight = -image.height;  // rows from the top
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  ScreenDc screen;
  if (::GetDIBits(screen.Get(), HBITMAP(bitmap.Get()), 0, UINT(image.height), image.pixels.data(),
                  &format, DIB_RGB_COLORS) != image.height)
    Fail("cannot read the pixels of bitmap " + std::to_string(bitmap_id));
  for (auto& pixel : image.pixels) pixel &= 0xFFFFFF;
  return image;
}

// --- The registry --------------------------------------------------------------------

std::optional<std::string> RegistryText(HKEY root, const std::string& key,
                                        const std::string& value) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return {};
  afx::UniqueRegistryKey owned(opened);
  const char* name = value.empty() ? nullptr : value.c_str();
  DWORD type = 0, size = 0;
  if (::RegQueryValueExA(opened, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  std::string text(size, '\0');
  if (::RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                         &size) != ERROR_SUCCESS)
    return {};
  text.resize(std::min<size_t>(size, text.size()));
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

void DeleteRegistryTree(HKEY root, const std::string& key) {
  const LSTATUS status = ::RegDeleteTreeA(root, key.c_str());
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
    Fail("cannot remove the registry key " + key + ": error " + std::to_string(status));
}

}  // namespace orvelle::e2e
