// A DLL that a message hook loads into the program under test. It answers questions about a
// window from inside the window's own thread, where its menus and icons can be read, and
// sends the answers back to the test (see window_probe.h).
#include "tests/driver/window_probe.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/menu_text.h"
#include "tests/support/text_conversion.h"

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

int WidthOf(LRESULT icon) {
  ICONINFO info{};
  if (!icon || !GetIconInfo(reinterpret_cast<HICON>(icon), &info)) return 0;
  BITMAP mask{};
  GetObjectW(info.hbmMask, sizeof(mask), &mask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return mask.bmWidth;
}

std::string DescribeIconSizes(HWND window) {
  return std::to_string(WidthOf(SendMessageW(window, WM_GETICON, ICON_BIG, 0))) + " " +
         std::to_string(WidthOf(SendMessageW(window, WM_GETICON, ICON_SMALL, 0))) + " " +
         std::to_string(WidthOf(SendMessageW(window, STM_GETICON, 0, 0)));
}

// The text of a window of another process, as the system brings it across.
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
    return {};
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  return text;
}

std::string ChangeDpi(HWND window, UINT dpi, const std::wstring& rectangle) {
  RECT suggested{};
  if (swscanf(rectangle.c_str(), L"%ld %ld %ld %ld", &suggested.left, &suggested.top,
              &suggested.right, &suggested.bottom) != 4)
    return "no rectangle";
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(&suggested));
  return "changed";
}

// What the system does with files dropped on `target`; `taker` is the window it posted the
// drop to, when it did.
std::string Drop(HWND target, const std::wstring& lines, WORD height, HWND& taker) {
  HWND window = target;
  while (window && !(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES))
    window = GetAncestor(window, GA_PARENT);
  if (!window || window == GetDesktopWindow()) return "refused";
  // The paths one after the other, each ended by a NUL, and a NUL after the last.
  std::wstring list;
  for (size_t start = 0; start <= lines.size();) {
    size_t end = lines.find(L'\n', start);
    if (end == std::wstring::npos) end = lines.size();
    if (end > start) list += lines.substr(start, end - start) + L'\0';
    start = end + 1;
  }
  list += L'\0';
  const size_t size = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!drop) return "no memory";
  auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
  files->pFiles = sizeof(DROPFILES);
  files->fWide = TRUE;
  RECT client{};
  GetClientRect(window, &client);
  files->pt = {client.right / 2, client.bottom / 2};
  if (height > 0) {  // at that height in the target, half-way across it
    RECT targetClient{};
    GetClientRect(target, &targetClient);
    POINT at{targetClient.right / 2, int(height) - 1};
    MapWindowPoints(target, window, &at, 1);
    files->pt = at;
  }
  memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), list.data(),
         list.size() * sizeof(wchar_t));
  GlobalUnlock(drop);
  if (!PostMessageW(window, WM_DROPFILES, WPARAM(drop), 0)) {
    GlobalFree(drop);
    return "not posted";
  }
  taker = window;
  return "dropped " + Number(LRESULT(window));
}

// The list box's own procedure under the probe's, and the entry whose length it misstates.
WNDPROC listProcedure = nullptr;
WPARAM impossibleEntry = 0;

LRESULT CALLBACK AnswerImpossibleLength(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == LB_GETTEXTLEN && wParam == impossibleEntry) return 0x7FFFFFF0;
  return CallWindowProcW(listProcedure, list, message, wParam, lParam);
}

std::string MisstateLength(HWND list, WORD entry) {
  // The list box calls into the probe from now on, whether the test's hook stays or goes.
  HMODULE self = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                          reinterpret_cast<LPCWSTR>(&AnswerImpossibleLength), &self))
    return "not pinned";
  impossibleEntry = entry;
  if (!listProcedure)
    listProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnswerImpossibleLength)));
  return "answering";
}

std::string DescribeFont(HWND window) {
  LOGFONTW font{};
  const auto made = reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0));
  if (!made || !GetObjectW(made, sizeof font, &font)) return "none";
  return std::to_string(font.lfHeight) + "\t" + orvelle::test::Utf8(font.lfFaceName);
}

std::string CurrentFolder() {
  std::wstring folder(::GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(::GetCurrentDirectoryW(DWORD(folder.size()), folder.data()));
  return orvelle::test::Utf8(folder);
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
    if (question == orvelle::e2e::kAskIconSizes) answer = DescribeIconSizes(msg->hwnd);
    if (question == orvelle::e2e::kAskDpiChange)
      answer = ChangeDpi(msg->hwnd, HIWORD(msg->wParam),
                         TextOf(reinterpret_cast<HWND>(msg->lParam)));
    if (question == orvelle::e2e::kAskDrop) {
      HWND taker = nullptr;
      answer = Drop(msg->hwnd, TextOf(reinterpret_cast<HWND>(msg->lParam)), HIWORD(msg->wParam), taker);
      // Answered once the window has taken the drop: a request posted after it comes after it.
      if (taker && PostMessageW(taker, request, MAKEWPARAM(orvelle::e2e::kAskDropTaken, 0),
                                msg->lParam))
        answer.clear();
    }
    if (question == orvelle::e2e::kAskImpossibleTextLength)
      answer = MisstateLength(msg->hwnd, HIWORD(msg->wParam));
    if (question == orvelle::e2e::kAskCurrentFolder) answer = CurrentFolder();
    if (question == orvelle::e2e::kAskFont) answer = DescribeFont(msg->hwnd);
    if (question == orvelle::e2e::kAskErrorMode) answer = Number(LRESULT(GetErrorMode()));
    if (question == orvelle::e2e::kAskDropTaken)
      answer = "dropped " + Number(LRESULT(msg->hwnd));
    if (!answer.empty()) {
      COPYDATASTRUCT reply{question, DWORD(answer.size()), answer.data()};
      DWORD_PTR ignored = 0;
      SendMessageTimeoutW(reinterpret_cast<HWND>(msg->lParam), WM_COPYDATA,
                          reinterpret_cast<WPARAM>(msg->hwnd), reinterpret_cast<LPARAM>(&reply),
                          SMTO_ABORTIFHUNG, 5000, &ignored);
    }
    msg->message = WM_NULL;  // the window itself has no use for the request
  }
  return CallNextHookEx(nullptr, code, removal, message);
}
