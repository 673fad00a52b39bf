/*
 * Fills and reads the desktop's clipboard. Each public function holds it open through a scoped
 * OpenClipboard object, whose destructor closes it even when Fail throws. The writers build their
 * data first, then open, empty and put, in that order. The readers copy what they find into UTF-8
 * strings before the clipboard closes, as its handles belong to the system.
 */
#include "tests/driver/clipboard.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

#include "tests/driver/waiting.h"
#include "tests/support/text_conversion.h"
#include "win32/unique_handle.h"

namespace orvelle::e2e {
namespace {

// The test's own window that owns what it puts on the clipboard, for the whole test: a
// clipboard emptied without an owner takes no data.
HWND ClipboardOwner() {
  static const afx::UniqueWindow owner(::CreateWindowExW(0, L"STATIC", L"clipboard owner", 0, 0, 0,
                                                         0, 0, nullptr, nullptr, nullptr, nullptr));
  if (!owner) Fail("cannot make a window to own the clipboard: error " + std::to_string(::GetLastError()));
  return owner.Get();
}

// The clipboard open while this lives; another program may hold it open for a moment.
class OpenClipboard {
 public:
  OpenClipboard() {
    const HWND owner = ClipboardOwner();
    // The leading :: is needed: inside this class the plain name means the class itself.
    WaitFor("the clipboard to open", [owner] { return ::OpenClipboard(owner) != FALSE; });
  }
  ~OpenClipboard() { ::CloseClipboard(); }
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
};

// Needs the clipboard open and already emptied under this test's owner window. SetClipboardData
// takes movable global memory and owns it only once it succeeds; until then `memory` still frees
// the block on every failure.
void Put(UINT format, const void* bytes, size_t size) {
  afx::UniqueGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) Fail("no memory for the clipboard");
  std::memcpy(::GlobalLock(memory.Get()), bytes, size);
  ::GlobalUnlock(memory.Get());
  if (!::SetClipboardData(format, memory.Get()))
    Fail("SetClipboardData failed: error " + std::to_string(::GetLastError()));
  memory.Release();  // the clipboard's now
}

}  // namespace

void PutFilesOnClipboard(const std::vector<std::string>& paths) {
  std::wstring names;
  for (const std::string& path : paths) names += test::FromUtf8(path) + L'\0';
  names += L'\0';
  DROPFILES header{};
  // The offset from the block's start to the first name, so the names must follow the header
  // directly. For C:\a and C:\b they take 4+1+4+1+1 = 11 characters, 22 bytes after the header.
  header.pFiles = sizeof header;
  header.fWide = TRUE;
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  block.append(reinterpret_cast<const char*>(names.data()), names.size() * sizeof(wchar_t));
  const OpenClipboard open;
  ::EmptyClipboard();
  Put(CF_HDROP, block.data(), block.size());
}

void PutTextOnClipboard(const std::string& text) {
  const std::wstring wide = test::FromUtf8(text);
  const OpenClipboard open;
  ::EmptyClipboard();
  // The + 1 takes in the closing NUL: "abc" goes as 4 characters, 8 bytes.
  Put(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
}

void EmptyTheClipboard() {
  const OpenClipboard open;
  ::EmptyClipboard();
}

std::optional<std::string> ClipboardText() {
  const OpenClipboard open;
  const HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  if (!data) return std::nullopt;
  const auto* text = static_cast<const wchar_t*>(::GlobalLock(data));
  if (!text) return std::nullopt;
  // The global block may be larger than its text, so the text ends at the first NUL, or at the
  // block's end if there is none.
  std::string utf8 = test::Utf8(std::wstring(text, wcsnlen(text, ::GlobalSize(data) / sizeof(wchar_t))));
  ::GlobalUnlock(data);
  return utf8;
}

std::optional<std::vector<std::string>> ClipboardFiles() {
  const OpenClipboard open;
  const HANDLE data = ::GetClipboardData(CF_HDROP);
  if (!data) return std::nullopt;
  const auto* header = static_cast<const DROPFILES*>(::GlobalLock(data));
  const bool wide = header && header->fWide;
  if (header) ::GlobalUnlock(data);
  if (!wide) Fail("the clipboard's files are not in a wide DROPFILES block");
  const HDROP drop = static_cast<HDROP>(data);
  std::vector<std::string> paths;
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // Without a buffer the call gives the length less the NUL, so C:\a asks for 4, gets room for 5
    // and is cut back to 4.
    std::wstring path(::DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    path.resize(::DragQueryFileW(drop, i, path.data(), UINT(path.size())));
    paths.push_back(test::Utf8(path));
  }
  return paths;
}

}  // namespace orvelle::e2e
