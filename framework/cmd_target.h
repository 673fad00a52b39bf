// CCmdTarget: an object clients reach through COM: its reference count, and with automation
// enabled an IDispatch without methods or properties (and no type information).
#pragma once

#include <windows.h>
#include <oleauto.h>

class CCmdTarget {
 public:
  CCmdTarget() : m_dispatch(*this) {}
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget() = default;

  // From now on the object answers IDispatch.
  void EnableAutomation() { m_automation = true; }

  ULONG ExternalAddRef();
  ULONG ExternalRelease();
  // IUnknown, and with automation IDispatch and the class's own dispatch interface.
  HRESULT ExternalQueryInterface(REFIID iid, void** object);

 protected:
  // The last reference went: the object deletes itself.
  virtual void OnFinalRelease() { delete this; }
  // The interface map's entry: the class's own dispatch interface, answered by IDispatch.
  virtual const IID* DispatchInterfaceId() const { return nullptr; }

 private:
  class Dispatch : public IDispatch {
   public:
    explicit Dispatch(CCmdTarget& owner) : owner_(owner) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return owner_.ExternalAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return owner_.ExternalRelease(); }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                     EXCEPINFO*, UINT*) override;

   private:
    CCmdTarget& owner_;
  };

  Dispatch m_dispatch;
  LONG m_references = 0;
  bool m_automation = false;
};
