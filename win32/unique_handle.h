// One owner for a Win32 handle: released when the owner goes, never copied.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <utility>

namespace afx {

// Traits give the handle type, its "no handle" value and how it is released.
template <class Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::Invalid(); }
  Handle Release() { return std::exchange(handle_, Traits::Invalid()); }
  // For a call that hands its new handle back through a pointer: lets go of the one held and
  // gives where the new one goes, so that it is owned from the moment the call returns.
  Handle* Put() {
    Reset();
    return &handle_;
  }
  void Reset(Handle handle = Traits::Invalid()) {
    if (handle_ != Traits::Invalid()) Traits::Release(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = Traits::Invalid();
};

// Most kinds of handle are null when there is none.
template <class HandleType, auto release>
struct NullWhenNone {
  using Handle = HandleType;
  static Handle Invalid() { return nullptr; }
  static void Release(Handle handle) { release(handle); }
};
// CreateFile and FindFirstFile fail with INVALID_HANDLE_VALUE, not null.
template <auto release>
struct InvalidWhenNone {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Release(Handle handle) { release(handle); }
};

// A wait on the thread pool (RegisterWaitForSingleObject); unregistering waits for a callback
// that runs.
struct WaitOnThePool {
  using Handle = HANDLE;
  static Handle Invalid() { return nullptr; }
  static void Release(Handle wait) { ::UnregisterWaitEx(wait, INVALID_HANDLE_VALUE); }
};
// A class atom where the wide calls take a class name (MAKEINTATOM gives the ANSI form).
inline LPCWSTR ClassAtomName(ATOM atom) { return reinterpret_cast<LPCWSTR>(ULONG_PTR(atom)); }
// A window class the executable registered (RegisterClassEx's atom).
struct ClassOfTheExecutable {
  using Handle = ATOM;
  static Handle Invalid() { return 0; }
  static void Release(Handle atom) { ::UnregisterClassW(ClassAtomName(atom), ::GetModuleHandleW(nullptr)); }
};

using UniqueFile = UniqueHandle<InvalidWhenNone<::CloseHandle>>;
using UniqueSearch = UniqueHandle<InvalidWhenNone<::FindClose>>;
using UniqueKernelHandle = UniqueHandle<NullWhenNone<HANDLE, ::CloseHandle>>;
using UniqueLocalMemory = UniqueHandle<NullWhenNone<HLOCAL, ::LocalFree>>;
using UniqueGlobalMemory = UniqueHandle<NullWhenNone<HGLOBAL, ::GlobalFree>>;
using UniqueRegistryKey = UniqueHandle<NullWhenNone<HKEY, ::RegCloseKey>>;
using UniqueWindow = UniqueHandle<NullWhenNone<HWND, ::DestroyWindow>>;
using UniqueModule = UniqueHandle<NullWhenNone<HMODULE, ::FreeLibrary>>;
using UniqueMenu = UniqueHandle<NullWhenNone<HMENU, ::DestroyMenu>>;
using UniqueMemoryDc = UniqueHandle<NullWhenNone<HDC, ::DeleteDC>>;
using UniqueGdiObject = UniqueHandle<NullWhenNone<HGDIOBJ, ::DeleteObject>>;
using UniqueDrop = UniqueHandle<NullWhenNone<HDROP, ::DragFinish>>;
// An icon made for one size (LoadImage without LR_SHARED, LoadIconWithScaleDown).
using UniqueIcon = UniqueHandle<NullWhenNone<HICON, ::DestroyIcon>>;
using UniqueHook = UniqueHandle<NullWhenNone<HHOOK, ::UnhookWindowsHookEx>>;
// Text the shell allocates for its caller (GetDisplayName, SHGetKnownFolderPath).
using UniqueTaskText = UniqueHandle<NullWhenNone<wchar_t*, ::CoTaskMemFree>>;
using UniqueWait = UniqueHandle<WaitOnThePool>;
using UniqueWindowClass = UniqueHandle<ClassOfTheExecutable>;

}  // namespace afx
