#include "type_library.h"

#include <oleauto.h>

#include "class_registration.h"
#include "win_app.h"

namespace afx {

ComRef<ITypeLib> ModuleTypeLibrary(HRESULT* loaded) {
  ComRef<ITypeLib> library;
  const HRESULT result = ::LoadTypeLibEx(AfxGetModulePath().c_str(), REGKIND_NONE, library.Put());
  if (FAILED(result)) library.Reset();
  if (loaded) *loaded = result;
  return library;
}

ComRef<ITypeInfo> ModuleTypeInfo(REFGUID iid) {
  ComRef<ITypeInfo> type;
  ComRef<ITypeLib> library = ModuleTypeLibrary();
  // The type info is counted on its own, so it outlives the local library reference.
  if (!library || FAILED(library->GetTypeInfoOfGuid(iid, type.Put()))) type.Reset();
  return type;
}

}  // namespace afx

HRESULT AfxOleRegisterTypeLib() {
  HRESULT loaded = S_OK;
  const afx::ComRef<ITypeLib> library = afx::ModuleTypeLibrary(&loaded);
  if (FAILED(loaded)) return loaded;
  return afx::RegisterTypeLibrary(library.Get(), AfxGetModulePath());
}
