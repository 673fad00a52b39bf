// The handlers of the list buttons and of the File menu's playlist commands.
#include "orvelle_dlg.h"

#include <new>

#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "platform/player_launch.h"
#include "platform/system_error.h"
#include "playlist/player_command.h"
#include "playlist_box.h"
#include "playlist_files.h"
#include "user_messages.h"

namespace {

using orvelle::Outcome;
using orvelle::PlaylistBox;

// Runs a file dialog of the main window; the chosen path, or empty when cancelled.
std::wstring AskForFile(CWnd* parent, BOOL open, const wchar_t* extension,
                        const wchar_t* initialName, const wchar_t* filter) {
  CFileDialog dialog(open, extension, initialName, 0, filter, parent);
  if (dialog.DoModal() != IDOK) return {};
  return dialog.GetPathName();
}

// A file whose entries do not fit in memory must not end the program. Running out while the
// file is read and its entries are ordered leaves the list as it was.
template <class Work>
Outcome WithinMemory(Work work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return orvelle::SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
  }
}

void ReportFailure(const std::wstring& message) {
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

void ReportUnreadable(const std::wstring& path, const Outcome& outcome) {
  if (!outcome) ReportFailure(orvelle::CouldNotOpenMessage(path, outcome));
}

}  // namespace

void COrvelleDlg::OnBrowseMp3() {
  std::wstring path = AskForFile(this, TRUE, L"mp3", nullptr, L"MP3 Music(*.mp3)|*.mp3|");
  if (!path.empty()) PlaylistBox(m_playlist).Add(path);
}

void COrvelleDlg::OnDeleteSelected() { PlaylistBox(m_playlist).RemoveSelected(); }

void COrvelleDlg::OnClearList() {
  if (AfxMessageBox(orvelle::kClearListQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES)
    PlaylistBox(m_playlist).Clear();
}

void COrvelleDlg::OnPlaySelected() {
  PlaylistBox playlist(m_playlist);
  if (playlist.Selected() == LB_ERR) return;
  Outcome outcome = orvelle::StartPlayer(playlist.Text(playlist.Selected()));
  if (!outcome) {
    ReportFailure(orvelle::PlayerNotStartedMessage(orvelle::AsciiToUtf16(orvelle::kPlayerPath),
                                                   outcome));
  }
}

void COrvelleDlg::OnOpenList() {
  std::wstring path = AskForFile(this, TRUE, L"txt", nullptr, L"Text Document(*.txt)|*.txt|");
  if (path.empty()) return;
  ReportUnreadable(path,
                   WithinMemory([&] { return OpenTextPlaylist(PlaylistBox(m_playlist), path); }));
}

void COrvelleDlg::OnSaveList() {
  std::wstring path =
      AskForFile(this, FALSE, L"txt", L"mp3.txt", L"Text Documents(*.txt)|*.txt|");
  if (path.empty()) return;
  Outcome outcome = WithinMemory([&] { return SaveTextPlaylist(PlaylistBox(m_playlist), path); });
  if (!outcome) ReportFailure(orvelle::NotSavedMessage(path, outcome));
}

void COrvelleDlg::OnImportM3u() {
  std::wstring path =
      AskForFile(this, TRUE, L"m3u", nullptr, L"WinAmp Playlist File(*.m3u)|*.m3u|");
  if (path.empty()) return;
  ReportUnreadable(path, WithinMemory([&] { return ImportM3u(PlaylistBox(m_playlist), path); }));
}
