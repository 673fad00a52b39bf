// DualInterface: the vtable of a dual interface (one derived from IDispatch) for a CCmdTarget.
// Its IUnknown and IDispatch are the object's; the class that derives from it implements the
// interface's own methods, and hands its vtable and type information to the object with
// CCmdTarget::EnableDualAutomation.
#pragma once

#include "cmd_target.h"

namespace afx {

template <class Interface>
class DualInterface : public Interface {
 public:
  explicit DualInterface(CCmdTarget& owner) : owner_(owner) {}
  DualInterface(const DualInterface&) = delete;
  DualInterface& operator=(const DualInterface&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    return owner_.ExternalQueryInterface(iid, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return owner_.ExternalAddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return owner_.ExternalRelease(); }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return Dispatch()->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return Dispatch()->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return Dispatch()->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override {
    return Dispatch()->Invoke(member, iid, locale, flags, parameters, result, exception, argumentError);
  }

 private:
  IDispatch* Dispatch() const { return owner_.DispatchByTypeInfo(); }

  CCmdTarget& owner_;
};

}  // namespace afx
