#include "file_dialog.h"

#include <commdlg.h>

#include <algorithm>

namespace {

// The longest path the platform hands back, with room for its terminating zero.
constexpr size_t kLongestPath = 32768;

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension,
                         const wchar_t* fileName, DWORD flags, const wchar_t* filter,
                         CWnd* parent)
    : m_open(openFileDialog),
      m_defaultExtension(defaultExtension ? defaultExtension : L""),
      m_initialName(fileName ? fileName : L""),
      m_flags(flags),
      m_filter(filter ? filter : L""),
      m_pParent(parent) {
  std::replace(m_filter.begin(), m_filter.end(), L'|', L'\0');
}

INT_PTR CFileDialog::DoModal() {
  std::wstring buffer(kLongestPath, L'\0');
  std::copy_n(m_initialName.begin(), std::min(m_initialName.size(), kLongestPath - 1),
              buffer.begin());
  const std::wstring filter = m_filter + L'\0';  // the list ends with an empty pair

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = m_pParent ? m_pParent->m_hWnd : nullptr;
  dialog.lpstrFilter = m_filter.empty() ? nullptr : filter.c_str();
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = DWORD(buffer.size());
  dialog.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
  dialog.Flags = m_flags;
  BOOL chosen = m_open ? ::GetOpenFileNameW(&dialog) : ::GetSaveFileNameW(&dialog);
  if (!chosen) return IDCANCEL;
  m_pathName = buffer.c_str();
  // Windows adds the default extension to a typed name without one; Wine's open dialog
  // does not, so it is added here where the dialog left it out.
  const size_t name = m_pathName.find_last_of(L"\\/:") + 1;  // npos + 1 is 0
  if (!m_defaultExtension.empty() && m_pathName.find(L'.', name) == std::wstring::npos)
    m_pathName += L"." + m_defaultExtension;
  return IDOK;
}
