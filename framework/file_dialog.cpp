#include "file_dialog.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <utility>

#include "current_folder_kept.h"
#include "item_open_dialog.h"
#include "modal_ui.h"
#include "ui_answers.h"
#include "win_app.h"

namespace {

// The longest path the platform hands back, with room for its terminating zero.
constexpr size_t kLongestPath = 32768;

bool IsAbsolute(const std::wstring& name) {
  return (name.size() >= 2 && name[1] == L':') ||
         (!name.empty() && (name[0] == L'\\' || name[0] == L'/'));
}

std::wstring InFolder(const std::wstring& folder, const std::wstring& name) {
  if (IsAbsolute(name)) return name;
  if (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) return folder + name;
  return folder + L"\\" + name;
}

// The filter's pairs, which stand in it as "name\0pattern\0...".
std::vector<afx::FileType> FileTypes(const std::wstring& filter) {
  std::vector<afx::FileType> types;
  for (size_t start = 0; start < filter.size();) {
    const size_t nameEnd = std::min(filter.find(L'\0', start), filter.size());
    const size_t patternEnd = std::min(filter.find(L'\0', nameEnd + 1), filter.size());
    if (nameEnd + 1 >= filter.size()) break;
    types.push_back({filter.substr(start, nameEnd - start),
                     filter.substr(nameEnd + 1, patternEnd - nameEnd - 1)});
    start = patternEnd + 1;
  }
  return types;
}

// The common dialogs' own error codes (CommDlgExtendedError) as the codes the rest of the
// program reads; S_OK for none, which is the user's cancel.
HRESULT ResultOfDialogError(DWORD error) {
  switch (error) {
    case 0: return S_OK;
    case CDERR_MEMALLOCFAILURE:
    case CDERR_MEMLOCKFAILURE:
    case FNERR_SUBCLASSFAILURE: return E_OUTOFMEMORY;
    case FNERR_INVALIDFILENAME: return HRESULT_FROM_WIN32(ERROR_INVALID_NAME);
    case FNERR_BUFFERTOOSMALL: return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
  }
  return E_FAIL;
}

// What the flags ask of the open dialog, in the newer dialog's words; it always gives file
// system paths and leaves the current folder alone, as the older one does with the flags.
FILEOPENDIALOGOPTIONS ItemDialogOptions(DWORD flags) {
  FILEOPENDIALOGOPTIONS options = FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR;
  if (flags & OFN_ALLOWMULTISELECT) options |= FOS_ALLOWMULTISELECT;
  if (flags & OFN_FILEMUSTEXIST) options |= FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST;
  if (flags & OFN_PATHMUSTEXIST) options |= FOS_PATHMUSTEXIST;
  return options;
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension,
                         const wchar_t* fileName, DWORD flags, const wchar_t* filter,
                         CWnd* parent, BOOL vistaStyle)
    : m_open(openFileDialog),
      m_defaultExtension(defaultExtension ? defaultExtension : L""),
      m_initialName(fileName ? fileName : L""),
      m_flags(flags),
      m_filter(filter ? filter : L""),
      m_pParent(parent),
      m_bVistaStyle(vistaStyle) {
  std::replace(m_filter.begin(), m_filter.end(), L'|', L'\0');
}

INT_PTR CFileDialog::DoModal() {
  m_pathNames.clear();
  m_failure = S_OK;
  if (afx::UiAnswerer* answerer = afx::InstalledUiAnswerer()) {
    afx::FileDialogAnswer answer = answerer->AnswerFileDialog(m_open != FALSE);
    if (answer.paths.empty()) return IDCANCEL;
    m_pathNames = std::move(answer.paths);
    if (answer.filterIndex != 0) m_filterIndex = answer.filterIndex;
    return IDOK;
  }
  const afx::CurrentFolderKept folder;
  // Choosing several files: the system's current dialog, which needs no hook to size a buffer.
  // A hook would make Windows show the old dialog, so that one is only where the new is not.
  if (m_bVistaStyle && m_open && (m_flags & OFN_ALLOWMULTISELECT)) {
    const HRESULT shown = afx::ShowItemOpenDialog(m_pParent ? m_pParent->m_hWnd : nullptr,
                                                  FileTypes(m_filter), m_defaultExtension,
                                                  m_initialName, ItemDialogOptions(m_flags), m_pathNames);
    if (SUCCEEDED(shown)) {
      // One file may be a typed name; several are the dialog's own.
      if (m_pathNames.size() == 1) m_pathNames[0] = WithDefaultExtension(m_pathNames[0]);
      return IDOK;
    }
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return IDCANCEL;
    if (shown != afx::kNoItemDialog) {
      m_failure = shown;
      return -1;
    }
  }
  m_buffer.assign(kLongestPath, L'\0');
  std::copy_n(m_initialName.begin(), std::min(m_initialName.size(), kLongestPath - 1),
              m_buffer.begin());
  const std::wstring filter = m_filter + L'\0';  // the list ends with an empty pair

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = m_pParent ? m_pParent->m_hWnd : nullptr;
  dialog.lpstrFilter = m_filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = m_filterIndex;
  dialog.lpstrFile = m_buffer.data();
  dialog.nMaxFile = DWORD(m_buffer.size());
  dialog.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
  dialog.Flags = m_flags | OFN_NOCHANGEDIR;
  afx::ModalUiScope open;
  if (m_flags & OFN_ALLOWMULTISELECT) {
    // Many chosen files need more room than any one path, and Wine writes them without
    // looking at the buffer's size: a hook keeps the buffer larger than the choice.
    dialog.Flags |= OFN_ENABLEHOOK | OFN_ENABLESIZING;
    dialog.lpfnHook = &CFileDialog::HookProc;
    dialog.lCustData = LPARAM(this);
  }
  // The check box, in a template of its own that the dialog puts below its controls; the
  // hook sets it and reads it back when the user presses OK.
  const std::vector<WORD> checkBox = m_checkBoxId ? CheckBoxTemplate() : std::vector<WORD>();
  if (m_checkBoxId) {
    dialog.Flags |= OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE;
    dialog.hInstance = reinterpret_cast<HINSTANCE>(const_cast<WORD*>(checkBox.data()));
    dialog.lpfnHook = &CFileDialog::HookProc;
    dialog.lCustData = LPARAM(this);
  }
  BOOL chosen = m_open ? ::GetOpenFileNameW(&dialog) : ::GetSaveFileNameW(&dialog);
  if (!chosen) {
    // Cancelled, unless the dialog says why it failed.
    m_failure = ResultOfDialogError(::CommDlgExtendedError());
    return SUCCEEDED(m_failure) ? IDCANCEL : -1;
  }
  m_filterIndex = dialog.nFilterIndex;
  TakePathNames(dialog.lpstrFile);
  return IDOK;
}

void CFileDialog::TakePathNames(const wchar_t* chosen) {
  const std::wstring first = chosen;
  const wchar_t* name = chosen + first.size() + 1;
  if ((m_flags & OFN_ALLOWMULTISELECT) && (m_flags & OFN_EXPLORER) && *name) {
    for (; *name; name += std::wcslen(name) + 1) m_pathNames.push_back(InFolder(first, name));
    return;
  }
  m_pathNames.push_back(WithDefaultExtension(first));
}

std::wstring CFileDialog::WithDefaultExtension(std::wstring path) const {
  // Windows adds the default extension to a typed name without one; Wine's open dialogs do
  // not, so it is added here where the dialog left it out.
  const size_t nameStart = path.find_last_of(L"\\/:") + 1;  // npos + 1 is 0
  if (!m_defaultExtension.empty() && path.find(L'.', nameStart) == std::wstring::npos)
    path += L"." + m_defaultExtension;
  return path;
}

void CFileDialog::KeepRoom(HWND dialog, OPENFILENAMEW& ofn) {
  // The folder, the names as typed or selected (never longer than the names it makes) and
  // the ends of them all; and as much again as the name field takes typed, for what the user
  // types after the last look.
  const LRESULT folder = ::SendMessageW(dialog, CDM_GETFOLDERPATH, 0, 0);
  const LRESULT names = ::SendMessageW(dialog, CDM_GETSPEC, 0, 0);
  const size_t needed = size_t(std::max<LRESULT>(folder, 0) + std::max<LRESULT>(names, 0)) +
                        kLongestPath * 2;
  if (needed <= ofn.nMaxFile) return;
  m_buffer.assign(needed * 2, L'\0');
  ofn.lpstrFile = m_buffer.data();
  ofn.nMaxFile = DWORD(m_buffer.size());
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hook, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(hook, GWLP_USERDATA, LONG_PTR(lParam));  // the dialog's OPENFILENAMEW
    const auto* self = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEW*>(lParam)->lCustData);
    if (self->m_checkBoxId)
      ::CheckDlgButton(hook, self->m_checkBoxId, self->m_checkBoxChecked ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
  }
  if (message != WM_NOTIFY) return 0;
  const auto* notification = reinterpret_cast<const OFNOTIFYW*>(lParam);
  const UINT code = notification->hdr.code;
  if (code == CDN_FILEOK) {
    auto* self = reinterpret_cast<CFileDialog*>(notification->lpOFN->lCustData);
    if (self->m_checkBoxId)
      self->m_checkBoxChecked = ::IsDlgButtonChecked(hook, self->m_checkBoxId) == BST_CHECKED;
    return 0;
  }
  if (code != CDN_SELCHANGE && code != CDN_FOLDERCHANGE && code != CDN_INITDONE) return 0;
  auto* ofn = reinterpret_cast<OPENFILENAMEW*>(::GetWindowLongPtrW(hook, GWLP_USERDATA));
  try {
    auto* self = ofn ? reinterpret_cast<CFileDialog*>(ofn->lCustData) : nullptr;
    if (self && (self->m_flags & OFN_ALLOWMULTISELECT)) self->KeepRoom(::GetParent(hook), *ofn);
  } catch (...) {  // no room made: the buffer stays as it was
    return UINT_PTR(AfxProcessWndProcException(hook, message, 0, lParam));
  }
  return 0;
}

void CFileDialog::AddCheckBox(int id, std::wstring text, bool checked) {
  m_checkBoxId = id;
  m_checkBoxText = std::move(text);
  m_checkBoxChecked = checked;
}

std::vector<WORD> CFileDialog::CheckBoxTemplate() const {
  // A DLGTEMPLATE with one DLGITEMTEMPLATE, each starting on a DWORD, in dialog units.
  std::vector<WORD> words;
  const auto put32 = [&](DWORD value) {
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
  };
  put32(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | DS_CONTROL | DS_3DLOOK);
  put32(0);                                  // extended style
  words.insert(words.end(), {1, 0, 0, 220, 18});  // one item; x, y, cx, cy
  words.insert(words.end(), {0, 0, 0});      // no menu, the dialog class, no title
  if (words.size() % 2) words.push_back(0);  // the item on a DWORD
  put32(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX);
  put32(0);
  words.insert(words.end(), {7, 3, 206, 12, WORD(m_checkBoxId)});
  words.insert(words.end(), {0xFFFF, 0x0080});  // a button
  words.insert(words.end(), m_checkBoxText.begin(), m_checkBoxText.end());
  words.push_back(0);
  words.push_back(0);  // no creation data
  return words;
}
