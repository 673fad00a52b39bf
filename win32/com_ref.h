// One owner for a COM reference: released when the owner goes, never copied.
#pragma once

#include <objbase.h>

#include <utility>

namespace afx {

template <class Interface>
class ComRef {
 public:
  ComRef() = default;
  ComRef(ComRef&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComRef& operator=(ComRef&& other) noexcept {
    if (this != &other) {
      Reset();
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() { Reset(); }

  // A reference of its own to what `pointer` points at (nothing for null).
  static ComRef Share(Interface* pointer) {
    ComRef shared;
    if (pointer) pointer->AddRef();
    shared.pointer_ = pointer;
    return shared;
  }

  Interface* Get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

  // Where a call that hands out a reference puts it; the owner takes that reference.
  Interface** Put() {
    Reset();
    return &pointer_;
  }
  // The same for calls that hand it out untyped (QueryInterface, CoCreateInstance).
  void** Out() { return reinterpret_cast<void**>(Put()); }
  // Gives the reference away, to a caller's out parameter.
  Interface* Detach() { return std::exchange(pointer_, nullptr); }
  void Reset() {
    if (pointer_) std::exchange(pointer_, nullptr)->Release();
  }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace afx
