// The File menu's recent files: the last eight opened, saved, imported or exported, above
// "Quit" as "&1" to "&8" with the file's name and its folder shortened to fit, kept for the
// user (platform/recent_files.h) so that every copy shows the same list. Chosen, one opens as
// its command would: an M3U playlist as Import does, any other as Open does.
#include "orvelle_dlg.h"

#include <shlwapi.h>

#include <algorithm>

#include "command_failures.h"
#include "platform/file_presence.h"
#include "platform/recent_files.h"
#include "playlist/file_kinds.h"
#include "res/resource.h"

namespace {

// The widest a recent file's path shows in the menu, in characters.
constexpr UINT kShownPathLength = 60;

// "&3 C:\Music\...\Party\mp3.txt": the number, its key, and the path with as much of its
// folder as fits; an & of the path shows as itself.
std::wstring MenuText(size_t index, const std::wstring& path) {
  std::wstring shown(std::max<size_t>(path.size(), kShownPathLength) + 1, L'\0');
  if (::PathCompactPathExW(shown.data(), path.c_str(), kShownPathLength + 1, 0))
    shown.resize(wcslen(shown.c_str()));
  else
    shown = path;
  std::wstring text = L"&" + std::to_wstring(index + 1) + L" ";
  for (wchar_t c : shown) {
    if (c == L'&') text += L'&';
    text += c;
  }
  return text;
}

bool IsRecentFileCommand(UINT id) { return id >= ID_FILE_RECENT_FIRST && id <= ID_FILE_RECENT_LAST; }

// Where the item of `id` stands in `menu`, or -1.
int PositionOf(HMENU menu, UINT id) {
  for (int position = 0; position < ::GetMenuItemCount(menu); ++position)
    if (::GetMenuItemID(menu, position) == id) return position;
  return -1;
}

}  // namespace

void COrvelleDlg::ShowRecentFiles() {
  const HMENU bar = ::GetMenu(m_hWnd);
  const HMENU file = bar ? ::GetSubMenu(bar, 0) : nullptr;
  if (!file) return;
  // A recent file chosen while long work had the list waits by its number (see
  // WaitedWhileBusy): until it has run, each number keeps its file.
  if (std::any_of(m_commandsWaiting.begin(), m_commandsWaiting.end(),
                  [](const auto& command) { return IsRecentFileCommand(LOWORD(command.first)); }))
    return;
  // Another copy may have used a file since; when none has, the menu stays as it is.
  std::vector<std::wstring> recent = orvelle::RecentFiles();
  if (recent == m_recentFiles) return;
  // The files and the separator below them, above Quit, go, and come again as kept now.
  for (int position = ::GetMenuItemCount(file) - 1; position >= 0; --position)
    if (IsRecentFileCommand(::GetMenuItemID(file, position))) ::DeleteMenu(file, UINT(position), MF_BYPOSITION);
  if (!m_recentFiles.empty()) ::DeleteMenu(file, UINT(PositionOf(file, ID_FILE_QUIT) - 1), MF_BYPOSITION);
  m_recentFiles.clear();
  int at = PositionOf(file, ID_FILE_QUIT);
  if (at < 0) return;
  m_recentFiles = std::move(recent);
  if (m_recentFiles.empty()) return;
  for (size_t index = 0; index < m_recentFiles.size(); ++index, ++at)
    ::InsertMenuW(file, UINT(at), MF_BYPOSITION | MF_STRING, ID_FILE_RECENT_FIRST + index,
                  MenuText(index, m_recentFiles[index]).c_str());
  ::InsertMenuW(file, UINT(at), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

void COrvelleDlg::RememberRecentFile(const std::wstring& path) {
  // The command itself is done: a list that could not be kept only lacks this file.
  orvelle::KeepRecentFile(path);
  m_recentDocuments.Add(path);
  ShowRecentFiles();
}

bool COrvelleDlg::TookRecentFileCommand(WPARAM wParam) {
  const UINT id = LOWORD(wParam);
  if (!IsRecentFileCommand(id) || HIWORD(wParam) != 0) return false;
  const size_t index = id - ID_FILE_RECENT_FIRST;
  if (index >= m_recentFiles.size()) return true;
  const std::wstring path = m_recentFiles[index];
  if (orvelle::CheckPresence(path).presence == orvelle::Presence::kNotThere) {
    orvelle::ReportFailure(orvelle::RecentFileGoneMessage(path));
    return true;
  }
  OpenChosen(path, orvelle::KindOfFile(path) == orvelle::FileKind::kM3uPlaylist);
  return true;
}
