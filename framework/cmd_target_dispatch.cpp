// CCmdTarget's IDispatch: without a dual interface it knows no member; with one, its type
// information names the members and calls them on the interface's vtable.
#include "cmd_target.h"

namespace {

// The method's own words for its failure, in the exception Invoke hands back: the client
// gets them whether or not COM carries the error information along.
HRESULT WithMethodError(HRESULT invoked, EXCEPINFO* exception) {
  afx::ComRef<IErrorInfo> error;
  if (::GetErrorInfo(0, error.Put()) != S_OK) return invoked;
  if (!exception) {
    ::SetErrorInfo(0, error.Get());
    return invoked;
  }
  const SCODE code = invoked == DISP_E_EXCEPTION ? exception->scode : invoked;
  ::SysFreeString(exception->bstrSource);
  ::SysFreeString(exception->bstrDescription);
  ::SysFreeString(exception->bstrHelpFile);
  *exception = EXCEPINFO{};
  error->GetSource(&exception->bstrSource);
  error->GetDescription(&exception->bstrDescription);
  error->GetHelpFile(&exception->bstrHelpFile);
  error->GetHelpContext(&exception->dwHelpContext);
  exception->scode = code;
  return DISP_E_EXCEPTION;
}

}  // namespace

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::QueryInterface(REFIID iid, void** object) {
  return owner_.ExternalQueryInterface(iid, object);
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = owner_.m_dualType ? 1 : 0;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (!owner_.m_dualType || index != 0) return DISP_E_BADINDEX;
  *info = afx::ComRef<ITypeInfo>::Share(owner_.m_dualType.Get()).Detach();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                                              DISPID* ids) {
  if (owner_.m_vtableType) return ::DispGetIDsOfNames(owner_.m_vtableType.Get(), names, count, ids);
  for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::Dispatch::Invoke(DISPID member, REFIID iid, LCID, WORD flags,
                                                       DISPPARAMS* parameters, VARIANT* result,
                                                       EXCEPINFO* exception, UINT* argumentError) {
  if (!owner_.m_vtableType) return DISP_E_MEMBERNOTFOUND;
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  ::SetErrorInfo(0, nullptr);  // what is there afterwards, the method set
  const HRESULT invoked = owner_.m_vtableType->Invoke(owner_.m_pDual, member, flags, parameters, result,
                                                      exception, argumentError);
  return FAILED(invoked) ? WithMethodError(invoked, exception) : invoked;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::ErrorInfoSupport::InterfaceSupportsErrorInfo(REFIID iid) {
  return owner_.m_pDual && iid == owner_.m_dualId ? S_OK : S_FALSE;
}
