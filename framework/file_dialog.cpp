#include "file_dialog.h"

#include <commdlg.h>

#include <algorithm>

namespace {

// The longest path the platform hands back, with room for its terminating zero.
constexpr size_t kLongestPath = 32768;

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName,
                         DWORD flags, const char* filter, CWnd* parent)
    : open_(openFileDialog),
      defaultExtension_(defaultExtension ? defaultExtension : ""),
      initialName_(fileName ? fileName : ""),
      flags_(flags),
      filter_(filter ? filter : ""),
      parent_(parent) {
  std::replace(filter_.begin(), filter_.end(), '|', '\0');
}

INT_PTR CFileDialog::DoModal() {
  std::string buffer(kLongestPath, '\0');
  std::copy_n(initialName_.begin(), std::min(initialName_.size(), kLongestPath - 1), buffer.begin());
  const std::string filter = filter_ + '\0';  // the list ends with an empty pair

  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = parent_ ? parent_->m_hWnd : nullptr;
  dialog.lpstrFilter = filter_.empty() ? nullptr : filter.c_str();
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = DWORD(buffer.size());
  dialog.lpstrDefExt = defaultExtension_.empty() ? nullptr : defaultExtension_.c_str();
  dialog.Flags = flags_;
  BOOL chosen = open_ ? ::GetOpenFileNameA(&dialog) : ::GetSaveFileNameA(&dialog);
  if (!chosen) return IDCANCEL;
  pathName_ = buffer.c_str();
  // Windows adds the default extension to a typed name without one; Wine's open dialog
  // does not, so it is added here where the dialog left it out.
  const size_t name = pathName_.find_last_of("\\/:") + 1;  // npos + 1 is 0
  if (!defaultExtension_.empty() && pathName_.find('.', name) == std::string::npos)
    pathName_ += "." + defaultExtension_;
  return IDOK;
}
