/*
 * Gives a failed COM method its return code, and its words where there is room for them; nothing
 * thrown gets past either function.
 */
#include "com_error.h"

#include <oleauto.h>

#include <new>

#include "win32/com_ref.h"
#include "win_app.h"

namespace afx {

HRESULT ComError(REFIID iid, HRESULT code, const std::wstring& description) noexcept try {
  ComRef<ICreateErrorInfo> created;
  if (FAILED(::CreateErrorInfo(created.Put()))) return code;
  const CWinApp* app = AfxGetApp();
  const std::wstring source = app && app->m_pszAppName ? app->m_pszAppName : L"";
  created->SetGUID(iid);
  created->SetSource(const_cast<LPOLESTR>(source.c_str()));
  created->SetDescription(const_cast<LPOLESTR>(description.c_str()));
  ComRef<IErrorInfo> info;
  // SetErrorInfo takes its own reference, so `info` can release this one.
  if (SUCCEEDED(created->QueryInterface(IID_IErrorInfo, info.Out()))) ::SetErrorInfo(0, info.Get());
  return code;
} catch (...) {
  return code;  // no room even for the words: the code alone
}

HRESULT CurrentExceptionResult() noexcept {
  try {
    // Rethrown only to be sorted by type; with no exception being handled, this would end the
    // program.
    throw;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace afx
