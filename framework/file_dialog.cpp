#include "file_dialog.h"

#include <commdlg.h>

#include <algorithm>

#include "modal_ui.h"

namespace {

// The longest path the platform hands back, with room for its terminating zero.
constexpr size_t kLongestPath = 32768;

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName,
                         DWORD flags, const char* filter, CWnd* parent)
    : m_open(openFileDialog),
      m_defaultExtension(defaultExtension ? defaultExtension : ""),
      m_initialName(fileName ? fileName : ""),
      m_flags(flags),
      m_filter(filter ? filter : ""),
      m_pParent(parent) {
  std::replace(m_filter.begin(), m_filter.end(), '|', '\0');
}

INT_PTR CFileDialog::DoModal() {
  std::string buffer(kLongestPath, '\0');
  std::copy_n(m_initialName.begin(), std::min(m_initialName.size(), kLongestPath - 1), buffer.begin());
  const std::string filter = m_filter + '\0';  // the list ends with an empty pair

  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = m_pParent ? m_pParent->m_hWnd : nullptr;
  dialog.lpstrFilter = m_filter.empty() ? nullptr : filter.c_str();
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = DWORD(buffer.size());
  dialog.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
  dialog.Flags = m_flags;
  afx::ModalUiScope open;
  BOOL chosen = m_open ? ::GetOpenFileNameA(&dialog) : ::GetSaveFileNameA(&dialog);
  if (!chosen) return IDCANCEL;
  m_pathName = buffer.c_str();
  // Windows adds the default extension to a typed name without one; Wine's open dialog
  // does not, so it is added here where the dialog left it out.
  const size_t name = m_pathName.find_last_of("\\/:") + 1;  // npos + 1 is 0
  if (!m_defaultExtension.empty() && m_pathName.find('.', name) == std::string::npos)
    m_pathName += "." + m_defaultExtension;
  return IDOK;
}
