#include "text_enumerator.h"

#include <oleauto.h>

#include <new>

#include "ole_lock.h"

namespace afx {
namespace {

using Texts = std::shared_ptr<const std::vector<std::wstring>>;

class TextEnumerator final : public IEnumVARIANT {
 public:
  TextEnumerator(Texts texts, size_t next) : texts_(std::move(texts)), next_(next) { AfxOleLockApp(); }
  ~TextEnumerator() { AfxOleUnlockApp(); }
  TextEnumerator(const TextEnumerator&) = delete;
  TextEnumerator& operator=(const TextEnumerator&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IEnumVARIANT) return E_NOINTERFACE;
    *object = static_cast<IEnumVARIANT*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(::InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because references_ is gone once the object has deleted itself.
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return ULONG(left);
  }

  HRESULT STDMETHODCALLTYPE Next(ULONG wanted, VARIANT* items, ULONG* given) override {
    if (!items && wanted > 0) return E_POINTER;
    ULONG count = 0;
    for (; count < wanted && next_ < texts_->size(); ++count, ++next_) {
      const std::wstring& text = (*texts_)[next_];
      ::VariantInit(&items[count]);
      items[count].vt = VT_BSTR;
      items[count].bstrVal = ::SysAllocStringLen(text.data(), UINT(text.size()));
      if (!items[count].bstrVal) {
        // Out of memory part way: the strings already made are freed and the position goes back,
        // so the caller gets nothing and loses no text.
        for (ULONG i = 0; i < count; ++i) ::VariantClear(&items[i]);
        next_ -= count;
        if (given) *given = 0;
        return E_OUTOFMEMORY;
      }
    }
    if (given) *given = count;
    // With three texts and two wanted, the first call gives two and S_OK, the second gives one and
    // S_FALSE.
    return count == wanted ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    const size_t left = texts_->size() - next_;
    // Stops at the end, so next_ never passes size() and the subtraction above cannot wrap: with
    // one left, Skip(5) moves by one and returns S_FALSE.
    next_ += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override {
    if (!copy) return E_POINTER;
    *copy = nullptr;
    auto* cloned = new (std::nothrow) TextEnumerator(texts_, next_);
    if (!cloned) return E_OUTOFMEMORY;
    cloned->AddRef();
    *copy = cloned;
    return S_OK;
  }

 private:
  Texts texts_;  // shared with its clones
  size_t next_;
  LONG references_ = 0;
};

}  // namespace

IEnumVARIANT* NewTextEnumerator(std::vector<std::wstring> texts) {
  auto* enumerator = new (std::nothrow)
      TextEnumerator(std::make_shared<const std::vector<std::wstring>>(std::move(texts)), 0);
  if (enumerator) enumerator->AddRef();
  return enumerator;
}

}  // namespace afx
