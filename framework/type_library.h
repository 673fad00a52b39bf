// The type library the running executable carries (its TYPELIB resource 1): what its
// automation objects' dual interfaces are, and its registration.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "win32/com_ref.h"

namespace afx {

// The executable's type library, loaded without registering it; empty when it has none or it
// cannot be loaded, and why in `loaded` when that is given.
ComRef<ITypeLib> ModuleTypeLibrary(HRESULT* loaded = nullptr);
// The description of the interface `iid` in it, as clients are given it; empty when it is not there.
ComRef<ITypeInfo> ModuleTypeInfo(REFGUID iid);

}  // namespace afx

// Writes the registry entries of the executable's type library for the current user, beside
// those its classes' factories write (see COleObjectFactory::UpdateRegistryAll); the failure to
// load the library or to write its entries (see afx::RegisterTypeLibrary).
HRESULT AfxOleRegisterTypeLib();
