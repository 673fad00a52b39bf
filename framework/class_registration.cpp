// Writes the registry entries of a class this executable serves and of its type library, for
// the current user.
#include "class_registration.h"

#include <objbase.h>

#include <set>
#include <string>
#include <vector>

#include "win32/com_ref.h"
#include "win32/registry_text.h"
#include "win32/unique_handle.h"
#include "win_app.h"

namespace afx {
namespace {

// A value under HKEY_CLASSES_ROOT: the key's default value when the name is empty.
struct ClassEntry {
  std::wstring key;
  std::wstring value;
  std::wstring name = {};
};

// What the type library marshaller is registered as: it carries every interface a type
// library describes as OLE automation (its ProxyStubClsid32).
constexpr wchar_t kTypeLibraryMarshaller[] = L"{00020424-0000-0000-C000-000000000046}";

LSTATUS SetValue(HKEY root, const ClassEntry& entry) {
  return WriteRegistryText(root, entry.key.c_str(), entry.name.empty() ? nullptr : entry.name.c_str(),
                           entry.value);
}

// The text value the entry names; empty when there is none.
std::wstring ValueOf(HKEY root, const ClassEntry& entry) {
  return ReadRegistryText(root, entry.key.c_str(), entry.name.empty() ? nullptr : entry.name.c_str())
      .value_or(std::wstring());
}

// Writes every entry under `root`, also after one failed; the first failure's code.
LSTATUS SetValues(HKEY root, const std::vector<ClassEntry>& entries) {
  LSTATUS first = ERROR_SUCCESS;
  for (const ClassEntry& entry : entries) {
    const LSTATUS written = SetValue(root, entry);
    if (first == ERROR_SUCCESS) first = written;
  }
  return first;
}

// Per user, which needs no administrator rights; Windows shows these through
// HKEY_CLASSES_ROOT. Where it does not (Wine), they are written there too.
HRESULT WriteForCurrentUser(const std::vector<ClassEntry>& entries) {
  UniqueRegistryKey userClasses;
  const LSTATUS opened =
      ::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr, userClasses.Put(), nullptr);
  if (opened != ERROR_SUCCESS) return HRESULT_FROM_WIN32(opened);
  LSTATUS written = SetValues(userClasses.Get(), entries);
  bool shown = true;
  for (const ClassEntry& entry : entries) shown &= ValueOf(HKEY_CLASSES_ROOT, entry) == entry.value;
  if (!shown) {
    const LSTATUS writtenThere = SetValues(HKEY_CLASSES_ROOT, entries);
    if (written == ERROR_SUCCESS) written = writtenThere;
  }
  return HRESULT_FROM_WIN32(written);
}

// The other view of the user's classes on 64-bit Windows, for programs of the other bitness,
// and the word of the type library's entry for them: a 32-bit program on WOW64 writes the
// 64-bit view, a 64-bit program the 32-bit one. None (0) on 32-bit Windows.
struct OtherView {
  REGSAM access;
  const wchar_t* system;
};
OtherView TheOtherView() {
#ifdef _WIN64
  return {KEY_WOW64_32KEY, L"win32"};
#else
  BOOL wow64 = FALSE;
  if (::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64) return {KEY_WOW64_64KEY, L"win64"};
  return {0, nullptr};
#endif
}

// The entries also in the other view of the user's classes, where there is one: a program
// writing Software\Classes\Interface reaches its own view only, and a client of the other
// bitness bound to the interface's table would find no marshaller for it.
HRESULT WriteInTheOtherView(const std::vector<ClassEntry>& entries) {
  const OtherView view = TheOtherView();
  if (!view.access) return S_OK;
  UniqueRegistryKey userClasses;
  const LSTATUS opened = ::RegCreateKeyExW(
      HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, REG_OPTION_NON_VOLATILE,
      KEY_CREATE_SUB_KEY | KEY_SET_VALUE | view.access, nullptr, userClasses.Put(), nullptr);
  if (opened != ERROR_SUCCESS) return HRESULT_FROM_WIN32(opened);
  return HRESULT_FROM_WIN32(SetValues(userClasses.Get(), entries));
}

// A GUID in its registry form, {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}.
std::wstring GuidText(REFGUID guid) {
  wchar_t text[40] = {};  // 38 characters and the terminating zero
  ::StringFromGUID2(guid, text, 40);
  return text;
}

std::wstring Hex(unsigned long number) {
  wchar_t text[16] = {};  // eight hexadecimal digits at most
  wsprintfW(text, L"%lx", number);
  return text;
}

// The name, or the help string when there is one, of the library (index -1) or of a type in it.
std::wstring Documentation(ITypeLib* library, INT index, bool helpString) {
  BSTR name = nullptr, help = nullptr;
  if (FAILED(library->GetDocumentation(index, &name, &help, nullptr, nullptr))) return {};
  std::wstring text = helpString && help && *help ? help : name ? name : L"";
  ::SysFreeString(name);
  ::SysFreeString(help);
  return text;
}

// The entries of the library's interfaces that the type library marshaller carries and of the
// creatable classes it describes.
void AddTypeEntries(ITypeLib* library, const std::wstring& libraryId, const std::wstring& version,
                    std::vector<ClassEntry>& entries) {
  std::set<std::wstring> done;
  for (UINT index = 0, count = library->GetTypeInfoCount(); index < count; ++index) {
    ComRef<ITypeInfo> type;
    TYPEATTR* attributes = nullptr;
    if (FAILED(library->GetTypeInfo(index, type.Put())) || FAILED(type->GetTypeAttr(&attributes))) continue;
    const std::wstring id = GuidText(attributes->guid);
    const TYPEKIND kind = attributes->typekind;
    const WORD flags = attributes->wTypeFlags;
    type->ReleaseTypeAttr(attributes);
    if (!done.insert(id).second) continue;
    if (kind == TKIND_COCLASS && (flags & TYPEFLAG_FCANCREATE)) {
      entries.push_back({L"CLSID\\" + id + L"\\TypeLib", libraryId});
    } else if ((kind == TKIND_DISPATCH && (flags & TYPEFLAG_FDUAL)) ||
               (kind == TKIND_INTERFACE && (flags & TYPEFLAG_FOLEAUTOMATION))) {
      const std::wstring key = L"Interface\\" + id;
      entries.push_back({key, Documentation(library, INT(index), false)});
      entries.push_back({key + L"\\ProxyStubClsid", kTypeLibraryMarshaller});
      entries.push_back({key + L"\\ProxyStubClsid32", kTypeLibraryMarshaller});
      entries.push_back({key + L"\\TypeLib", libraryId});
      entries.push_back({key + L"\\TypeLib", version, L"Version"});
    }
  }
}

}  // namespace

HRESULT RegisterServerClass(REFCLSID clsid, const wchar_t* progId) {
  const std::wstring clsidText = GuidText(clsid);
  const std::wstring progIdText = progId;
  // From the wide path: a folder whose name the ANSI code page lacks works too.
  const std::wstring server = L"\"" + AfxGetModulePath() + L"\" /Automation";
  return WriteForCurrentUser({
      {progIdText, progIdText},
      {progIdText + L"\\CLSID", clsidText},
      {L"CLSID\\" + clsidText, progIdText},
      {L"CLSID\\" + clsidText + L"\\ProgID", progIdText},
      {L"CLSID\\" + clsidText + L"\\LocalServer32", server},
  });
}

HRESULT RegisterTypeLibrary(ITypeLib* library, const std::wstring& path) {
  if (!library) return E_POINTER;
  TLIBATTR* attributes = nullptr;
  if (const HRESULT read = library->GetLibAttr(&attributes); FAILED(read)) return read;
  const std::wstring libraryId = GuidText(attributes->guid);
  const std::wstring version = Hex(attributes->wMajorVerNum) + L"." + Hex(attributes->wMinorVerNum);
  const std::wstring locale = Hex(attributes->lcid);
  // Whether the library has a file of its own is the loader's to know, not the registry's.
  const std::wstring flags = std::to_wstring(attributes->wLibFlags & ~LIBFLAG_FHASDISKIMAGE);
  // widl makes the library for the build's own system: win32 for x86, win64 for x64.
  const wchar_t* const system = attributes->syskind == SYS_WIN64 ? L"win64" : L"win32";
  library->ReleaseTLibAttr(attributes);

  const std::wstring key = L"TypeLib\\" + libraryId + L"\\" + version;
  const size_t folderEnd = path.find_last_of(L"\\/");
  std::vector<ClassEntry> entries = {
      {key, Documentation(library, -1, true)},
      {key + L"\\" + locale + L"\\" + system, path},
      {key + L"\\FLAGS", flags},
      {key + L"\\HELPDIR", folderEnd == std::wstring::npos ? L"" : path.substr(0, folderEnd)},
  };
  AddTypeEntries(library, libraryId, version, entries);
  const HRESULT written = WriteForCurrentUser(entries);
  if (FAILED(written)) return written;
  // A client of the other bitness looks for the library under its own system's word first,
  // and reads the same file.
  const OtherView view = TheOtherView();
  if (view.system) entries.push_back({key + L"\\" + locale + L"\\" + view.system, path});
  return WriteInTheOtherView(entries);
}

}  // namespace afx
