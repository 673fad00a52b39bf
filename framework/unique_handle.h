// One owner for a Win32 handle: released when the owner goes, never copied.
#pragma once

#include <windows.h>

#include <utility>

namespace afx {

// Traits give the handle type, its "no handle" value and how it is released.
template <class Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  // The source is left at Invalid(), so only one of the two releases the handle.
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    // Moving an object to itself keeps its handle: Release empties it first, so Reset finds
    // nothing to release and stores the handle back.
    Reset(other.Release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { Reset(); }

  Handle Get() const { return handle_; }
  // Compares with the traits' own value only: a null HANDLE in a UniqueFile counts as held.
  explicit operator bool() const { return handle_ != Traits::Invalid(); }
  // Gives the handle up without closing it; from here on the caller must release it.
  Handle Release() { return std::exchange(handle_, Traits::Invalid()); }
  // Releases the old handle before storing the new one, so it must not be given the handle it
  // already holds.
  void Reset(Handle handle = Traits::Invalid()) {
    if (handle_ != Traits::Invalid()) Traits::Release(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = Traits::Invalid();
};

struct FileTraits {  // CreateFile fails with INVALID_HANDLE_VALUE, not null
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Release(Handle handle) { ::CloseHandle(handle); }
};
// For calls such as CreateEvent that fail with null; INVALID_HANDLE_VALUE would pass for a real
// handle here.
struct KernelHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return nullptr; }
  static void Release(Handle handle) { ::CloseHandle(handle); }
};
struct LocalMemoryTraits {
  using Handle = HLOCAL;
  static Handle Invalid() { return nullptr; }
  static void Release(Handle memory) { ::LocalFree(memory); }
};
struct RegistryKeyTraits {
  using Handle = HKEY;
  static Handle Invalid() { return nullptr; }
  static void Release(Handle key) { ::RegCloseKey(key); }
};
// Only for icons the program owns, such as those LoadImage makes without LR_SHARED; shared icons
// must not be destroyed.
struct IconTraits {
  using Handle = HICON;
  static Handle Invalid() { return nullptr; }
  static void Release(Handle icon) { ::DestroyIcon(icon); }
};

using UniqueFile = UniqueHandle<FileTraits>;
using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueLocalMemory = UniqueHandle<LocalMemoryTraits>;
using UniqueRegistryKey = UniqueHandle<RegistryKeyTraits>;
using UniqueIcon = UniqueHandle<IconTraits>;

}  // namespace afx
