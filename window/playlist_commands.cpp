// The handlers of the list buttons and of the File menu's playlist commands.
#include "orvelle_dlg.h"

#include "command_failures.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "framework/wait_cursor.h"
#include "platform/player_launch.h"
#include "playlist_box.h"
#include "playlist_files.h"
#include "user_messages.h"

namespace {

using orvelle::Outcome;
using orvelle::PlaylistBox;
using orvelle::ReportFailure;
using orvelle::UserChose;
using orvelle::WithinMemory;

// A File menu command on one file: its dialog, what it does with the file, and what it says
// when that fails.
struct FileCommand {
  BOOL open;
  const wchar_t* extension;
  const wchar_t* initialName;
  const wchar_t* filter;
  DWORD flags;
  Outcome (*run)(const PlaylistBox& playlist, const std::wstring& path);
  std::wstring (*failed)(const std::wstring& path, const Outcome& outcome);
};

// Runs the command's file dialog, then the command on the chosen file.
void Run(CWnd* parent, const CListBox& list, const FileCommand& command) {
  CFileDialog dialog(command.open, command.extension, command.initialName, command.flags,
                     command.filter, parent);
  if (!UserChose(dialog)) return;
  const std::wstring path = dialog.GetPathName();
  const Outcome outcome = WithinMemory([&] { return command.run(PlaylistBox(list), path); });
  if (!outcome) ReportFailure(command.failed(path, outcome));
}

// Nothing reads the read-only box of an open dialog. A save asks before it replaces a file:
// a silent replace would lose a file picked by mistake.
constexpr DWORD kOpening = OFN_HIDEREADONLY;
constexpr DWORD kSaving = OFN_OVERWRITEPROMPT;

}  // namespace

void COrvelleDlg::OnBrowseMp3() {
  CFileDialog dialog(TRUE, L"mp3", nullptr, kOpening | OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                     L"MP3 Music(*.mp3)|*.mp3|", this);
  if (UserChose(dialog)) AddBrowsed(dialog.GetPathNames());
}

void COrvelleDlg::AddBrowsed(std::vector<std::wstring> paths) {
  if (paths.size() == 1) {
    PlaylistBox(m_playlist).Add(paths[0]);
    return;
  }
  const Outcome outcome = WithinMemory([&] {
    CWaitCursor wait;
    PlaylistBox(m_playlist).AddAll(std::move(paths));
    return Outcome::Success();
  });
  if (!outcome) ReportFailure(orvelle::NotAddedMessage(outcome));
}

void COrvelleDlg::OnDeleteSelected() { PlaylistBox(m_playlist).RemoveSelected(); }

void COrvelleDlg::OnClearList() {
  if (AfxMessageBox(orvelle::kClearListQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES)
    PlaylistBox(m_playlist).Clear();
}

void COrvelleDlg::OnPlaySelected() {
  PlaylistBox playlist(m_playlist);
  if (playlist.Selected() == LB_ERR) return;
  const orvelle::PlayerStart started = orvelle::StartPlayer(playlist.Text(playlist.Selected()));
  if (!started.outcome)
    ReportFailure(orvelle::PlayerNotStartedMessage(started.program, started.outcome));
}

void COrvelleDlg::OnDblclkPlaylist() { OnPlaySelected(); }

void COrvelleDlg::OnOpenList() {
  Run(this, m_playlist, {TRUE, L"txt", nullptr, L"Text Document(*.txt)|*.txt|", kOpening,
                         orvelle::OpenTextPlaylist, orvelle::CouldNotOpenMessage});
}

void COrvelleDlg::OnSaveList() {
  Run(this, m_playlist, {FALSE, L"txt", L"mp3.txt", L"Text Documents(*.txt)|*.txt|", kSaving,
                         orvelle::SaveTextPlaylist, orvelle::NotSavedMessage});
}

void COrvelleDlg::OnExportM3u() {
  CFileDialog dialog(FALSE, L"m3u8", L"playlist.m3u8", kSaving, orvelle::kExportFilter, this);
  if (!UserChose(dialog)) return;
  const std::wstring path = dialog.GetPathName();
  const bool relative = dialog.GetFilterIndex() != orvelle::kExportFullPaths;
  const Outcome outcome = WithinMemory(
      [&] { return orvelle::ExportM3u(PlaylistBox(m_playlist), path, relative); });
  if (!outcome) ReportFailure(orvelle::NotSavedMessage(path, outcome));
}

void COrvelleDlg::OnImportM3u() {
  Run(this, m_playlist, {TRUE, L"m3u", nullptr, L"M3U Playlist (*.m3u;*.m3u8)|*.m3u;*.m3u8|",
                         kOpening, orvelle::ImportM3u, orvelle::CouldNotOpenMessage});
}
