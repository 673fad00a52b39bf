#include "tests/driver/file_drags.h"

#include <ole2.h>
#include <shlobj.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "tests/driver/waiting.h"
#include "tests/driver/window_actions.h"
#include "tests/support/text_conversion.h"

namespace orvelle::e2e {

namespace {

FORMATETC FileListFormat() { return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

// A reference count for the test's own COM objects; each lives on the stack of the drag.
template <class Interface>
class Unowned : public Interface {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == __uuidof(Interface)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }

 private:
  std::atomic<ULONG> references_{1};
};

// The paths as a DROPFILES list, the way Explorer hands them out (CF_HDROP).
class FileList final : public Unowned<IDataObject> {
 public:
  explicit FileList(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) names_ += test::FromUtf8(path) + L'\0';
    names_ += L'\0';
  }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
    const size_t bytes = sizeof(DROPFILES) + names_.size() * sizeof(wchar_t);
    const HGLOBAL global = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (!global) return E_OUTOFMEMORY;
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(global));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names_.data(),
                names_.size() * sizeof(wchar_t));
    ::GlobalUnlock(global);
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = global;
    medium->pUnkForRelease = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    if (!format || format->cfFormat != CF_HDROP || !(format->tymed & TYMED_HGLOBAL)) return DV_E_FORMATETC;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    if (out) out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
    if (direction != DATADIR_GET) return E_NOTIMPL;
    FORMATETC format = FileListFormat();
    return ::SHCreateStdEnumFmtEtc(1, &format, formats);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  std::wstring names_;
};

// Where the drag is: going on, to be dropped, or to be cancelled.
enum class Stage { kDragging, kDrop, kCancel };

// The source's word on the drag: the test decides when it ends, as the hand does.
class Source final : public Unowned<IDropSource> {
 public:
  explicit Source(const std::atomic<Stage>& stage) : stage_(stage) {}
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD) override {
    if (escape || stage_ == Stage::kCancel) return DRAGDROP_S_CANCEL;
    return stage_ == Stage::kDrop ? DRAGDROP_S_DROP : S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 private:
  const std::atomic<Stage>& stage_;
};

// The mouse at the point of the window's client area, through the system's input.
void MouseTo(HWND window, POINT point) {
  MouseInput(window, point);
  // OLE looks at the mouse on its own timer too: each step is seen before the next comes.
  ::Sleep(120);
}

}  // namespace

DWORD DragFilesOnto(HWND target, POINT from, POINT to, const std::vector<std::string>& paths,
                    DragEnd end, const std::function<void()>& whileOver) {
  MouseTo(target, from);
  std::atomic<Stage> stage{Stage::kDragging};
  std::atomic<bool> started{false};
  HRESULT result = E_FAIL;
  DWORD effect = DROPEFFECT_NONE;
  std::thread dragger([&] {
    if (FAILED(::OleInitialize(nullptr))) return;
    {
      FileList files(paths);
      Source source(stage);
      started = true;
      result = ::DoDragDrop(&files, &source, DROPEFFECT_COPY, &effect);
    }
    ::OleUninitialize();
  });
  WaitFor("the drag to start", [&] { return started.load(); });
  ::Sleep(150);
  constexpr int kSteps = 6;
  for (int step = 1; step <= kSteps; ++step)
    MouseTo(target, POINT{from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
  try {
    if (whileOver) whileOver();
  } catch (...) {
    stage = Stage::kCancel;
    dragger.join();
    throw;
  }
  stage = end == DragEnd::kDropped ? Stage::kDrop : Stage::kCancel;
  // Moved once more on the spot: the drag looks at its source again.
  MouseTo(target, to);
  dragger.join();
  if (result != DRAGDROP_S_DROP && result != DRAGDROP_S_CANCEL)
    Fail("the drag did not run: " + std::to_string(long(result)));
  return result == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}

}  // namespace orvelle::e2e
