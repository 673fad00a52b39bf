// The handlers of the list buttons and of the File menu's playlist commands.
#include "orvelle_dlg.h"

#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "platform/player_launch.h"
#include "playlist/player_command.h"
#include "playlist_box.h"
#include "playlist_files.h"
#include "user_messages.h"
#include "within_memory.h"

namespace {

using orvelle::Outcome;
using orvelle::PlaylistBox;
using orvelle::WithinMemory;

// Runs a file dialog of the main window; the chosen path, or empty when cancelled.
std::string AskForFile(CWnd* parent, BOOL open, const char* extension, const char* initialName,
                       const char* filter) {
  CFileDialog dialog(open, extension, initialName, 0, filter, parent);
  if (dialog.DoModal() != IDOK) return {};
  return dialog.GetPathName();
}

void ReportFailure(const std::string& message) {
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

void ReportUnreadable(const std::string& path, const Outcome& outcome) {
  if (!outcome) ReportFailure(orvelle::CouldNotOpenMessage(path, outcome));
}

}  // namespace

void COrvelleDlg::OnBrowseMp3() {
  std::string path = AskForFile(this, TRUE, "mp3", nullptr, "MP3 Music(*.mp3)|*.mp3|");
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
  if (!outcome) ReportFailure(orvelle::PlayerNotStartedMessage(orvelle::kPlayerPath, outcome));
}

void COrvelleDlg::OnOpenList() {
  std::string path = AskForFile(this, TRUE, "txt", nullptr, "Text Document(*.txt)|*.txt|");
  if (path.empty()) return;
  ReportUnreadable(path,
                   WithinMemory([&] { return OpenTextPlaylist(PlaylistBox(m_playlist), path); }));
}

void COrvelleDlg::OnSaveList() {
  std::string path = AskForFile(this, FALSE, "txt", "mp3.txt", "Text Documents(*.txt)|*.txt|");
  if (path.empty()) return;
  Outcome outcome = WithinMemory([&] { return SaveTextPlaylist(PlaylistBox(m_playlist), path); });
  if (!outcome) ReportFailure(orvelle::NotSavedMessage(path, outcome));
}

void COrvelleDlg::OnImportM3u() {
  std::string path = AskForFile(this, TRUE, "m3u", nullptr, "WinAmp Playlist File(*.m3u)|*.m3u|");
  if (path.empty()) return;
  ReportUnreadable(path, WithinMemory([&] { return ImportM3u(PlaylistBox(m_playlist), path); }));
}
