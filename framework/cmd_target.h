// CCmdTarget: an object clients reach through COM: its reference count, and with automation
// enabled an IDispatch. Without a type library that IDispatch has no methods or properties;
// with a dual interface (see dual_interface.h) it calls the interface's methods as its type
// information describes them, and the object vouches for the words of its errors.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "win32/com_ref.h"

class CCmdTarget {
 public:
  CCmdTarget() : m_dispatch(*this), m_errorInfo(*this) {}
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget() = default;

  // From now on the object answers IDispatch.
  void EnableAutomation() { m_automation = true; }
  // From now on the object answers IDispatch and ISupportErrorInfo, and its dual interface
  // through `dual`, the interface that `type` describes (as its type library gives it for
  // the interface's IID); false when `type` describes no dual interface.
  bool EnableDualAutomation(IDispatch* dual, afx::ComRef<ITypeInfo> type);

  ULONG ExternalAddRef();
  ULONG ExternalRelease();
  // IUnknown, and with automation IDispatch and the class's own dispatch interface.
  HRESULT ExternalQueryInterface(REFIID iid, void** object);
  // The object's IDispatch: its dual interface when it has one.
  IDispatch* GetIDispatch(BOOL addRef);
  // What answers IDispatch's own methods, through the type information: a dual interface's
  // IDispatch methods go to it.
  IDispatch* DispatchByTypeInfo() { return &m_dispatch; }

 protected:
  // The last reference went: the object deletes itself.
  virtual void OnFinalRelease() { delete this; }
  // The interface map's entry: the class's own dispatch interface, answered by IDispatch.
  // With a dual interface, that interface's id.
  virtual const IID* DispatchInterfaceId() const;

 private:
  class Dispatch : public IDispatch {
   public:
    explicit Dispatch(CCmdTarget& owner) : owner_(owner) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return owner_.ExternalAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return owner_.ExternalRelease(); }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

   private:
    CCmdTarget& owner_;
  };

  class ErrorInfoSupport : public ISupportErrorInfo {
   public:
    explicit ErrorInfoSupport(CCmdTarget& owner) : owner_(owner) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
      return owner_.ExternalQueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return owner_.ExternalAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return owner_.ExternalRelease(); }
    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override;

   private:
    CCmdTarget& owner_;
  };

  Dispatch m_dispatch;
  ErrorInfoSupport m_errorInfo;
  LONG m_references = 0;
  bool m_automation = false;
  // With a dual interface: its vtable, owned by the object itself; its description as
  // clients are given it, and that of its methods on the vtable, which Invoke calls.
  IDispatch* m_pDual = nullptr;
  afx::ComRef<ITypeInfo> m_dualType;
  afx::ComRef<ITypeInfo> m_vtableType;
  IID m_dualId{};
};
