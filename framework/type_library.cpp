/*
 * Reads the type library out of the executable's own file, finds interface descriptions in it and
 * registers it.
 */
#include "type_library.h"

#include <oleauto.h>

#include "class_registration.h"
#include "win_app.h"

namespace afx {

ComRef<ITypeLib> ModuleTypeLibrary() {
  ComRef<ITypeLib> library;
  if (FAILED(::LoadTypeLibEx(AfxGetModulePath().c_str(), REGKIND_NONE, library.Put())))
    library.Reset();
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

BOOL AfxOleRegisterTypeLib() {
  afx::ComRef<ITypeLib> library = afx::ModuleTypeLibrary();
  // Without a library the result is FALSE and no registration is tried.
  return library && afx::RegisterTypeLibrary(library.Get(), AfxGetModulePath());
}
