// A status bar's texts, read through memory of its program's own.
#include "tests/driver/status_bars.h"

#include <commctrl.h>

#include <stdexcept>
#include <vector>

#include "tests/driver/cross_process_messages.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {
namespace {

// Memory in another process, freed when it goes.
class RemoteBuffer {
 public:
  // The address handed to SB_GETTEXTW has to be valid in the process that owns the status bar, so
  // the memory is allocated there and not in the test.
  RemoteBuffer(HWND window, size_t bytes) : bytes_(bytes) {
    DWORD id = 0;
    ::GetWindowThreadProcessId(window, &id);
    process_ = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (process_ == nullptr) throw std::runtime_error("the program's process could not be opened");
    address_ = ::VirtualAllocEx(process_, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    // A constructor that throws never gets its destructor run, so the process handle is closed by
    // hand here.
    if (address_ == nullptr) {
      ::CloseHandle(process_);
      throw std::runtime_error("no memory could be had in the program's process");
    }
  }
  ~RemoteBuffer() {
    ::VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    ::CloseHandle(process_);
  }
  // A copy would free the same memory and close the same handle a second time.
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  void* Address() const { return address_; }
  std::vector<wchar_t> Read() const {
    std::vector<wchar_t> text(bytes_ / sizeof(wchar_t), L'\0');
    SIZE_T read = 0;
    ::ReadProcessMemory(process_, address_, text.data(), bytes_, &read);
    return text;
  }

 private:
  size_t bytes_;
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

}  // namespace

std::string StatusBarText(HWND statusBar, int part) {
  const LRESULT length = Send(statusBar, SB_GETTEXTLENGTHW, WPARAM(part), 0);
  // The low word holds the length without the closing NUL, the high word how the part is drawn.
  // For "Ready" that is 5, so 6 units or 12 bytes are allocated, and the last unit is left out of
  // the result.
  const size_t units = size_t(LOWORD(length)) + 1;
  RemoteBuffer buffer(statusBar, units * sizeof(wchar_t));
  Send(statusBar, SB_GETTEXTW, WPARAM(part), LPARAM(buffer.Address()));
  const std::vector<wchar_t> text = buffer.Read();
  return test::Utf8(std::wstring_view(text.data(), units - 1));
}

// With a count of 0 and no array, SB_GETPARTS only returns the number of parts, so no remote
// buffer is needed.
int StatusBarParts(HWND statusBar) { return int(Send(statusBar, SB_GETPARTS, 0, 0)); }

}  // namespace orvelle::e2e
