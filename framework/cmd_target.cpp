// CCmdTarget's reference count and its interface map.
#include "cmd_target.h"

ULONG CCmdTarget::ExternalAddRef() { return ULONG(::InterlockedIncrement(&m_references)); }

// The result comes from the local count, so no member is read after OnFinalRelease, which runs
// when the count reaches exactly zero.
ULONG CCmdTarget::ExternalRelease() {
  LONG left = ::InterlockedDecrement(&m_references);
  if (left == 0) OnFinalRelease();
  return ULONG(left);
}

// Members are set only after every check has passed, so a false return leaves the earlier state as
// it was.
bool CCmdTarget::EnableDualAutomation(IDispatch* dual, afx::ComRef<ITypeInfo> type) {
  if (!dual || !type) return false;
  TYPEATTR* attributes = nullptr;
  if (FAILED(type->GetTypeAttr(&attributes))) return false;
  // Copied out first, because ReleaseTypeAttr frees the structure.
  const TYPEKIND kind = attributes->typekind;
  const bool isDual = (attributes->wTypeFlags & TYPEFLAG_FDUAL) != 0;
  const IID id = attributes->guid;
  type->ReleaseTypeAttr(attributes);
  if (!isDual) return false;
  afx::ComRef<ITypeInfo> vtableType;
  if (kind == TKIND_DISPATCH) {
    // A dual interface's dispinterface leads to its vtable's description at index -1.
    HREFTYPE vtable = 0;
    if (FAILED(type->GetRefTypeOfImplType(UINT(-1), &vtable)) ||
        FAILED(type->GetRefTypeInfo(vtable, vtableType.Put())))
      return false;
  } else if (kind == TKIND_INTERFACE) {
    // Already the vtable's description; shared, not moved, since `type` itself is still needed for
    // m_dualType.
    vtableType = afx::ComRef<ITypeInfo>::Share(type.Get());
  } else {
    return false;
  }
  // Stored without an AddRef here.
  m_pDual = dual;
  m_dualType = std::move(type);
  m_vtableType = std::move(vtableType);
  m_dualId = id;
  m_automation = true;
  return true;
}

const IID* CCmdTarget::DispatchInterfaceId() const { return m_pDual ? &m_dualId : nullptr; }

IDispatch* CCmdTarget::GetIDispatch(BOOL addRef) {
  IDispatch* dispatch = m_pDual ? m_pDual : &m_dispatch;
  if (addRef) dispatch->AddRef();
  return dispatch;
}

HRESULT CCmdTarget::ExternalQueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const IID* own = DispatchInterfaceId();
  // IUnknown and IDispatch give the same pointer, as COM identity requires; without m_automation
  // only IUnknown is answered here.
  if (iid == IID_IUnknown || (m_automation && (iid == IID_IDispatch || (own && iid == *own)))) {
    *object = GetIDispatch(TRUE);
    return S_OK;
  }
  if (m_pDual && iid == IID_ISupportErrorInfo) {
    *object = static_cast<ISupportErrorInfo*>(&m_errorInfo);
    // The reference for the caller is counted on this object directly.
    ExternalAddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}
