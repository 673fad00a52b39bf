// CCmdTarget's reference count, its interface map and its empty IDispatch.
#include "cmd_target.h"

ULONG CCmdTarget::ExternalAddRef() { return ULONG(::InterlockedIncrement(&m_references)); }

ULONG CCmdTarget::ExternalRelease() {
  LONG left = ::InterlockedDecrement(&m_references);
  if (left == 0) OnFinalRelease();
  return ULONG(left);
}

HRESULT CCmdTarget::ExternalQueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const IID* own = DispatchInterfaceId();
  if (iid == IID_IUnknown || (m_automation && (iid == IID_IDispatch || (own && iid == *own)))) {
    *object = static_cast<IDispatch*>(&m_dispatch);
    ExternalAddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::QueryInterface(REFIID iid, void** object) {
  return owner_.ExternalQueryInterface(iid, object);
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;  // no type library
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID,
                                                              DISPID* ids) {
  for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*,
                                                       VARIANT*, EXCEPINFO*, UINT*) {
  return DISP_E_MEMBERNOTFOUND;
}
