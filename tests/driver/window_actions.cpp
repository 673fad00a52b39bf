/*
 * Acts on windows in two ways: by posting messages straight to them, and by feeding the system's
 * input queue as a keyboard or mouse would. Posted actions need no foreground window, but
 * TypeOnKeyboard has to bring its window to the front first, because the system sends keys to
 * whatever is there. Menus join the two: WaitForMenuPopup finds an open popup, and CloseMenu types
 * Esc into it and waits until the menu has been left.
 */
#include "tests/driver/window_actions.h"

#include <iterator>
#include <string>
#include <vector>

#include "tests/driver/cross_process_messages.h"
#include "tests/driver/describe.h"
#include "tests/driver/waiting.h"
#include "tests/driver/window_reading.h"

namespace orvelle::e2e {

void Click(HWND dialog, int buttonId) { Post(Control(dialog, buttonId), BM_CLICK, 0, 0); }

void ChooseCommand(HWND window, int command) {
  // A zero high word and a zero lParam are how WM_COMMAND marks a choice from a menu rather than
  // from a control or an accelerator.
  Post(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void ChooseSystemCommand(HWND window, WPARAM value) { Post(window, WM_SYSCOMMAND, value, 0); }

void CloseFromTitleBar(HWND window) { ChooseSystemCommand(window, SC_CLOSE); }

void PressKey(HWND window, Key key) {
  struct Stroke {
    UINT virtualKey;
    bool alt;
  };
  // In the order of Key.
  static const Stroke kStrokes[] = {{VK_RETURN, false}, {VK_ESCAPE, false}, {VK_SPACE, false},
                                    {VK_F4, true},      {VK_SPACE, true},   {VK_TAB, false},
                                    {VK_UP, false},     {VK_DOWN, false},   {VK_DELETE, false}};
  // The enum value is the index, so a new Key needs its stroke at the same place: Key::AltF4 is 3
  // and picks {VK_F4, true}.
  const Stroke stroke = kStrokes[static_cast<size_t>(key)];
  HWND focus = Focus(window);
  HWND target = focus && (focus == window || ::IsChild(window, focus)) ? focus : window;
  // A key message carries the scan code from bit 16 up: Enter's 0x1C becomes 0x1C0000. The 1 added
  // when posting is the repeat count.
  const LPARAM scan = LPARAM(::MapVirtualKeyW(stroke.virtualKey, MAPVK_VK_TO_VSC)) << 16;
  const LPARAM altDown = stroke.alt ? LPARAM(KF_ALTDOWN) << 16 : 0;
  // A release also says that the key was down before and is now going up.
  const LPARAM released = LPARAM((KF_REPEAT | KF_UP) << 16);
  Post(target, stroke.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, stroke.virtualKey, 1 | scan | altDown);
  // The press may close the window before its release is posted (Escape or Enter in a
  // dialog, on a busy machine): the release then finds no window, as a person's goes on to
  // whatever has the focus next.
  const UINT up = stroke.alt ? WM_SYSKEYUP : WM_KEYUP;
  if (!::PostMessageW(target, up, stroke.virtualKey, 1 | scan | altDown | released) &&
      ::IsWindow(target))
    Fail("cannot post message " + Hex(up) + " to " + Describe(target));
}

void MouseInput(HWND window, POINT point, DWORD buttons) {
  ::ClientToScreen(window, &point);
  // Absolute coordinates run from 0 to 65535 across the primary screen.
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Dividing by the width less one makes the last pixel reach the end of the range: on a screen
  // 1024 wide, x = 0 gives 0 and x = 1023 gives 65535.
  input.mi.dx = LONG(::MulDiv(point.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1));
  input.mi.dy = LONG(::MulDiv(point.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
  if (::SendInput(1, &input, sizeof input) != 1) Fail("the mouse could not be used");
}

void TypeOnKeyboard(HWND window, std::initializer_list<WORD> keys,
                    std::initializer_list<WORD> held) {
  // A menu's popup takes the keys of its window's thread: it is at the front while a window of
  // that thread is, and is never made the foreground window itself.
  wchar_t className[16] = {};
  ::GetClassNameW(window, className, 16);
  const bool menuPopup = ::lstrcmpW(className, L"#32768") == 0;
  const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
  // The system may refuse or delay the change of foreground window, so it is asked for again on
  // each round until it has happened.
  WaitFor("the window to come to the front", [&] {
    const HWND front = ::GetForegroundWindow();
    if (front == window) return true;
    if (menuPopup && front && ::GetWindowThreadProcessId(front, nullptr) == thread) return true;
    ::SetForegroundWindow(window);
    return false;
  });
  // All strokes go out in one SendInput call, which keeps other input from slipping in between
  // them.
  std::vector<INPUT> strokes;
  const auto stroke = [&](WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = WORD(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    strokes.push_back(input);
  };
  for (WORD key : held) stroke(key, false);
  for (WORD key : keys) {
    stroke(key, false);
    stroke(key, true);
  }
  // Held keys are let go in reverse order. For L with Alt held, the strokes are Alt down, L down,
  // L up, Alt up.
  for (auto key = std::rbegin(held); key != std::rend(held); ++key) stroke(*key, true);
  if (::SendInput(UINT(strokes.size()), strokes.data(), sizeof(INPUT)) != strokes.size())
    Fail("the keys could not be typed: error " + std::to_string(::GetLastError()));
}

void CloseMenu(HWND window, HWND popup) {
  TypeOnKeyboard(popup, {VK_ESCAPE});
  // A popup counts as gone whether its window was destroyed or only hidden.
  WaitFor("the menu's popup to go", [&] { return !::IsWindow(popup) || !::IsWindowVisible(popup); });
  const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
  const auto inMenuMode = [&] {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is set, and inMenuMode would take that failure for a
    // menu already left.
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMENUMODE) != 0;
  };
  if (inMenuMode()) TypeOnKeyboard(window, {VK_ESCAPE});
  WaitFor("the menu bar to be left", [&] { return !inMenuMode(); });
}

HWND WaitForMenuPopup(const Program& program, Duration timeout) {
  return WaitFor(
      "a popup menu",
      [&]() -> HWND {
        // A null result makes WaitFor ask again until the timeout. Hidden windows of the menu
        // class are passed over, as they are not open menus.
        for (HWND window : program.TopLevelWindows())
          if (::IsWindowVisible(window) && ClassName(window) == "#32768") return window;
        return nullptr;
      },
      timeout);
}

}  // namespace orvelle::e2e
