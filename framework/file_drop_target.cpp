/*
 * Turns a window into an OLE drop target for file lists and hands finished drops over by a posted
 * message. Register creates a Target and gives it to OLE, which calls DragEnter, DragOver and then
 * DragLeave or Drop on it. DragEnter notes whether the data holds files, and the later calls rely
 * on that note. Drop copies the paths into pending_ and posts kDroppedMessage; Deliver, called for
 * that message, passes them to the dropped handler.
 */
#include "file_drop_target.h"

#include <shellapi.h>

#include <atomic>
#include <new>
#include <optional>
#include <utility>

#include "dropped_files.h"

namespace afx {

namespace {

FORMATETC FileListFormat() { return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

// The medium a data object hands out, released by its one owner.
class Medium {
 public:
  Medium() = default;
  ~Medium() {
    if (taken_) ::ReleaseStgMedium(&medium_);
  }
  Medium(const Medium&) = delete;
  Medium& operator=(const Medium&) = delete;

  // Call this once per Medium: a second success would overwrite medium_ without releasing the
  // first.
  HRESULT Take(IDataObject* data) {
    FORMATETC format = FileListFormat();
    const HRESULT result = data->GetData(&format, &medium_);
    taken_ = SUCCEEDED(result);
    return result;
  }
  HGLOBAL Global() const { return medium_.hGlobal; }

 private:
  STGMEDIUM medium_{};
  bool taken_ = false;
};

}  // namespace

class FileDropTarget::Target final : public IDropTarget {
 public:
  Target(HWND window, HWND told, FileDropHandlers handlers)
      : window_(window), told_(told), handlers_(std::move(handlers)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropTarget) {
      *object = static_cast<IDropTarget*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;  // the COM object's own lifetime
    return left;
  }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL at, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    FORMATETC format = FileListFormat();
    // Kept in a member because DragOver is not given the data object. The exact S_OK matters:
    // S_FALSE would pass a SUCCEEDED test.
    holdsFiles_ = data && data->QueryGetData(&format) == S_OK;
    return DragOver(0, at, effect);
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL at, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    // On entry *effect holds what the source allows, on return the effect chosen: copy and move (1
    // | 2 = 3) becomes copy (1), move alone (2) becomes none (0).
    const bool taking = holdsFiles_ && (*effect & DROPEFFECT_COPY) && Takes();
    *effect = taking ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    // A refused move runs the left handler each time, so that handler must cope with repeated
    // calls and with no over before it.
    if (taking && handlers_.over) handlers_.over(ClientPoint(at));
    else Left();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    Left();
    holdsFiles_ = false;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL at, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    // OLE sends no DragLeave after Drop, so the left handler and the reset of holdsFiles_ have to
    // happen here, the reset once the flag has been read.
    Left();
    const bool taking = holdsFiles_ && data && (*effect & DROPEFFECT_COPY) && Takes();
    holdsFiles_ = false;
    *effect = DROPEFFECT_NONE;
    if (!taking) return S_OK;
    try {
      Medium medium;
      if (const HRESULT got = medium.Take(data); FAILED(got)) return got;
      const auto drop = static_cast<HDROP>(::GlobalLock(medium.Global()));
      if (!drop) return E_UNEXPECTED;
      std::vector<std::wstring> paths = DroppedFiles(drop);
      ::GlobalUnlock(medium.Global());
      pending_ = Pending{std::move(paths), ClientPoint(at)};
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    ::PostMessageW(told_, kDroppedMessage, 0, 0);
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }

  void Deliver() {
    // Emptied before the handler runs, so a message with nothing pending does nothing, and a drop
    // arriving while the handler shows a message box waits for its own message.
    std::optional<Pending> pending = std::exchange(pending_, std::nullopt);
    if (pending && handlers_.dropped) handlers_.dropped(std::move(pending->paths), pending->point);
  }

 private:
  struct Pending {
    std::vector<std::wstring> paths;
    POINT point;
  };

  bool Takes() const { return !handlers_.takes || handlers_.takes(); }
  void Left() {
    if (handlers_.left) handlers_.left();
  }
  POINT ClientPoint(POINTL at) const {
    POINT point{at.x, at.y};
    ::ScreenToClient(window_, &point);
    return point;
  }

  // Starts at one for the reference Register's ComRef takes over; OLE holds its own from
  // RegisterDragDrop to RevokeDragDrop.
  std::atomic<ULONG> references_{1};
  const HWND window_;
  const HWND told_;
  const FileDropHandlers handlers_;
  bool holdsFiles_ = false;
  std::optional<Pending> pending_;
};

HRESULT FileDropTarget::Register(HWND window, HWND told, FileDropHandlers handlers) {
  // OLE refuses a window that already has a target, so the earlier one goes first; if registering
  // then fails, none is left.
  Revoke();
  ComRef<IDropTarget> target;
  try {
    *target.Put() = new Target(window, told, std::move(handlers));
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  const HRESULT registered = ::RegisterDragDrop(window, target.Get());
  if (FAILED(registered)) return registered;
  window_ = window;
  target_ = std::move(target);
  return S_OK;
}

void FileDropTarget::Revoke() {
  // Set only after a successful registration, so it doubles as the flag for one.
  if (!window_) return;
  ::RevokeDragDrop(window_);
  window_ = nullptr;
  target_.Reset();
}

void FileDropTarget::Deliver() {
  if (target_) static_cast<Target*>(target_.Get())->Deliver();
}

}  // namespace afx
