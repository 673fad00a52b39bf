#include "clipboard.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

#include "dropped_files.h"
#include "win32/unique_handle.h"

namespace afx {
namespace {

// The clipboard open for one window while this lives: only one window may have it open.
class OpenClipboard {
 public:
  explicit OpenClipboard(HWND owner) : open_(::OpenClipboard(owner) != FALSE) {}
  ~OpenClipboard() {
    if (open_) ::CloseClipboard();
  }
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

DWORD LastErrorOr(DWORD otherwise) {
  const DWORD error = ::GetLastError();
  return error != ERROR_SUCCESS ? error : otherwise;
}

// Movable memory holding `size` bytes that `fill` writes: what SetClipboardData takes.
template <class Fill>
UniqueGlobalMemory ClipboardMemory(size_t size, Fill fill) {
  UniqueGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size));
  if (!memory) return memory;
  void* bytes = ::GlobalLock(memory.Get());
  if (!bytes) return UniqueGlobalMemory();
  fill(static_cast<char*>(bytes));
  ::GlobalUnlock(memory.Get());
  return memory;
}

// Hands `memory` to the clipboard, which owns it from then on.
DWORD Give(UINT format, UniqueGlobalMemory memory) {
  if (!memory) return LastErrorOr(ERROR_NOT_ENOUGH_MEMORY);
  if (!::SetClipboardData(format, memory.Get())) return LastErrorOr(ERROR_INVALID_DATA);
  memory.Release();
  return ERROR_SUCCESS;
}

std::wstring TextOf(HANDLE data) {
  const auto* text = static_cast<const wchar_t*>(::GlobalLock(data));
  if (!text) return {};
  // The text ends at its NUL, or at the memory's end should another program have left none.
  const size_t units = ::GlobalSize(data) / sizeof(wchar_t);
  std::wstring copy(text, wcsnlen(text, units));
  ::GlobalUnlock(data);
  return copy;
}

}  // namespace

bool ClipboardHoldsFilesOrText() {
  return ::IsClipboardFormatAvailable(CF_HDROP) || ::IsClipboardFormatAvailable(CF_UNICODETEXT);
}

DWORD ReadClipboard(HWND owner, ClipboardContent& content) {
  content = {};
  const OpenClipboard open(owner);
  if (!open) return LastErrorOr(ERROR_ACCESS_DENIED);
  if (const HANDLE files = ::GetClipboardData(CF_HDROP)) {
    content.files = DroppedFiles(static_cast<HDROP>(files));
    if (!content.files.empty()) return ERROR_SUCCESS;
  }
  if (const HANDLE text = ::GetClipboardData(CF_UNICODETEXT)) content.text = TextOf(text);
  return ERROR_SUCCESS;
}

DWORD PutPathsOnClipboard(HWND owner, const std::vector<std::wstring>& paths) {
  std::wstring text;
  std::wstring fileList;  // each path and its NUL, and one more NUL at the end
  for (const std::wstring& path : paths) {
    if (!text.empty()) text += L"\r\n";
    text += path;
    fileList += path;
    fileList += L'\0';
  }
  fileList += L'\0';
  const OpenClipboard open(owner);
  if (!open) return LastErrorOr(ERROR_ACCESS_DENIED);
  if (!::EmptyClipboard()) return LastErrorOr(ERROR_ACCESS_DENIED);
  const size_t textBytes = (text.size() + 1) * sizeof(wchar_t);
  DWORD given = Give(CF_UNICODETEXT, ClipboardMemory(textBytes, [&](char* bytes) {
                       std::memcpy(bytes, text.c_str(), textBytes);
                     }));
  if (given != ERROR_SUCCESS) return given;
  const size_t listBytes = fileList.size() * sizeof(wchar_t);
  return Give(CF_HDROP, ClipboardMemory(sizeof(DROPFILES) + listBytes, [&](char* bytes) {
                DROPFILES header{};
                header.pFiles = sizeof(DROPFILES);
                header.fWide = TRUE;
                std::memcpy(bytes, &header, sizeof header);
                std::memcpy(bytes + sizeof header, fileList.data(), listBytes);
              }));
}

}  // namespace afx
