// The registry entries that lead COM to a class this executable serves and to the type
// library that describes it.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>

namespace afx {

// Writes the entries of the class and its ProgID, so that COM starts this executable with
// /Automation for it; the failure of the first that could not be written (every other is
// written all the same).
HRESULT RegisterServerClass(REFCLSID clsid, const wchar_t* progId);

// Writes the entries of the type library found at `path` (a file, or an executable that carries
// it): the library itself, its automation interfaces with the type library marshaller as
// their proxy, and the library of each class it describes; the failure of the first that could
// not be written, or of reading the library.
HRESULT RegisterTypeLibrary(ITypeLib* library, const std::wstring& path);

}  // namespace afx
