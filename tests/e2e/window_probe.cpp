// A DLL that a message hook loads into the program under test. It answers questions about a
// window from inside the window's own thread, where its menus and icons can be read, and
// sends the answers back to the test (see window_probe.h).
#include "tests/e2e/window_probe.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "tests/support/menu_text.h"

namespace {

void DescribeMenu(HMENU menu, int depth, std::string& lines) {
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(menu, UINT(position), TRUE, &info)) continue;
    lines += std::to_string(depth) + "\t";
    if (info.fType & MFT_SEPARATOR) {
      lines += "S\n";
      continue;
    }
    lines += std::string(info.hSubMenu ? "P\t0" : "T\t" + std::to_string(info.wID)) + "\t" +
             std::to_string(info.fState) + "\t" +
             orvelle::test::MenuItemText(menu, UINT(position)) + "\n";
    if (info.hSubMenu) DescribeMenu(info.hSubMenu, depth + 1, lines);
  }
}

std::string DescribeMenu(HMENU menu) {
  std::string lines;
  if (menu) DescribeMenu(menu, 0, lines);
  return lines;
}

std::string Number(LRESULT value) { return std::to_string(uintptr_t(value)); }

std::string DescribeIcons(HWND window, WORD iconId) {
  HICON resourceIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iconId));
  return Number(SendMessageW(window, WM_GETICON, ICON_BIG, 0)) + " " +
         Number(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)) + " " +
         Number(SendMessageW(window, WM_QUERYDRAGICON, 0, 0)) + " " + Number(LRESULT(resourceIcon));
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    ProbeGetMessage(int code, WPARAM removal, LPARAM message) {
  static const UINT request = RegisterWindowMessageW(orvelle::e2e::kProbeRequestMessage);
  auto* msg = reinterpret_cast<MSG*>(message);
  if (code == HC_ACTION && removal == PM_REMOVE && msg->message == request) {
    const unsigned question = LOWORD(msg->wParam);
    std::string answer;
    if (question == orvelle::e2e::kAskSystemMenu)
      answer = DescribeMenu(GetSystemMenu(msg->hwnd, FALSE));
    if (question == orvelle::e2e::kAskMenuBar) answer = DescribeMenu(GetMenu(msg->hwnd));
    if (question == orvelle::e2e::kAskIcons) answer = DescribeIcons(msg->hwnd, HIWORD(msg->wParam));
    COPYDATASTRUCT reply{question, DWORD(answer.size()), answer.data()};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(reinterpret_cast<HWND>(msg->lParam), WM_COPYDATA,
                        reinterpret_cast<WPARAM>(msg->hwnd), reinterpret_cast<LPARAM>(&reply),
                        SMTO_ABORTIFHUNG, 5000, &ignored);
    msg->message = WM_NULL;  // the window itself has no use for the request
  }
  return CallNextHookEx(nullptr, code, removal, message);
}
