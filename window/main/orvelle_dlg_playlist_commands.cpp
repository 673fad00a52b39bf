// The handlers of the list buttons and of the File menu's playlist commands.
#include "orvelle_dlg.h"

#include "command_failures.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "framework/wait_cursor.h"
#include "platform/player_launch.h"
#include "window/list/playlist_box.h"
#include "window/commands/playlist_files.h"
#include "user_messages.h"

namespace {

using orvelle::Outcome;
using orvelle::PlaylistBox;
using orvelle::ReportFailure;
using orvelle::UserChose;
using orvelle::WithinMemory;

// Nothing reads the read-only box of an open dialog. A save asks before it replaces a file:
// a silent replace would lose a file picked by mistake.
constexpr DWORD kOpening = OFN_HIDEREADONLY;
constexpr DWORD kSaving = OFN_OVERWRITEPROMPT;

}  // namespace

void COrvelleDlg::OnBrowseMp3() {
  // OFN_EXPLORER goes with OFN_ALLOWMULTISELECT: without it Windows shows the old-style dialog for
  // multiple selection.
  CFileDialog dialog(TRUE, L"mp3", nullptr, kOpening | OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                     L"MP3 Music(*.mp3)|*.mp3|", this);
  if (UserChose(dialog)) AddBrowsed(dialog.GetPathNames());
}

// Taken by value so that the paths can be moved on into the list.
void COrvelleDlg::AddBrowsed(std::vector<std::wstring> paths) {
  if (paths.size() == 1) {
    // A negative index is the only sign of failure AddEntry gives here, so the reason shown is
    // always lack of memory.
    if (AddEntry(paths[0]) < 0) ReportFailure(orvelle::NotAddedMessage(orvelle::SystemFailure(ERROR_NOT_ENOUGH_MEMORY)));
    return;
  }
  // Runs at once under the wait cursor, not as long work. The lambda itself returns only success,
  // so a failed outcome comes from WithinMemory.
  const Outcome outcome = WithinMemory([&] {
    CWaitCursor wait;
    const StepStart start = BeginStep();
    orvelle::ListStep step;
    // The name needs the number of paths, so it is made before they are moved away in the next
    // statement.
    step.name = orvelle::AddedStepName(paths.size());
    step.in = Playlist().AddAll(std::move(paths));
    StepDone(start, std::move(step));
    return Outcome::Success();
  });
  if (!outcome) ReportFailure(orvelle::NotAddedMessage(outcome));
}

void COrvelleDlg::OnDeleteSelected() {
  const int selected = Playlist().Selected();
  if (selected != LB_ERR) RemoveEntry(selected, orvelle::kDeleteStep);
}

void COrvelleDlg::OnClearList() {
  if (AfxMessageBox(orvelle::kClearListQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  const orvelle::Outcome started = StartClear(ReportRemovalFailure);
  // If the clearing could not start, the failure is reported here with nothing removed; one that
  // comes later arrives through the callback given to StartClear.
  if (!started) ReportRemovalFailure(started, 0);
}

void COrvelleDlg::OnPlaySelected() {
  PlaylistBox playlist(m_playlist);
  if (playlist.Selected() == LB_ERR) return;
  // The entry's text is what gets played, and m_playerChoice decides which program is started. The
  // result names that program, so the message can say which one failed.
  const orvelle::PlayerStart started = orvelle::StartPlayer(playlist.Text(playlist.Selected()), m_playerChoice);
  if (!started.outcome)
    ReportFailure(orvelle::PlayerNotStartedMessage(started.program, started.outcome));
}

void COrvelleDlg::OnDblclkPlaylist() { OnPlaySelected(); }

void COrvelleDlg::OnOpenList() {
  CFileDialog dialog(TRUE, L"txt", nullptr, kOpening, L"Text Document(*.txt)|*.txt|", this);
  if (UserChose(dialog)) OpenChosen(dialog.GetPathName(), false);
}

void COrvelleDlg::OpenChosen(const std::wstring& path, bool m3u) {
  // The callback runs after this function has returned, so it holds its own copy of path. The file
  // joins the recent ones only once its entries are in the list, not when the opening merely
  // started.
  const Outcome started = StartOpen(path, m3u, [this, path](const Outcome& outcome) {
    if (!outcome) ReportFailure(orvelle::CouldNotOpenMessage(path, outcome));
    else RememberRecentFile(path);
  });
  if (!started) ReportFailure(orvelle::CouldNotOpenMessage(path, started));
}

void COrvelleDlg::OnSaveList() {
  CFileDialog dialog(FALSE, L"txt", L"mp3.txt", kSaving, L"Text Documents(*.txt)|*.txt|", this);
  if (!UserChose(dialog)) return;
  const std::wstring path = dialog.GetPathName();
  // Saving finishes before the handler returns, so its outcome can be checked directly, with no
  // callback as in OpenChosen.
  const Outcome outcome = WithinMemory([&] {
    CWaitCursor wait;
    return orvelle::SaveTextPlaylist(Playlist(), path);
  });
  if (!outcome) ReportFailure(orvelle::NotSavedMessage(path, outcome));
  else RememberRecentFile(path);
}

void COrvelleDlg::OnExportM3u() {
  CFileDialog dialog(FALSE, L"m3u8", L"playlist.m3u8", kSaving, orvelle::kExportFilter, this);
  // Has to come before UserChose shows the dialog, as it prepares the check box read further down.
  // The choice is kept only after the user confirms, so a cancelled export changes nothing.
  OfferTrackInformation(dialog);
  if (!UserChose(dialog)) return;
  KeepTrackInformationChoice(dialog);
  const std::wstring path = dialog.GetPathName();
  // Every filter except the full-path one writes relative paths, so a filter added to
  // kExportFilter would do so too.
  const bool relative = dialog.GetFilterIndex() != orvelle::kExportFullPaths;
  const Outcome outcome = WithinMemory([&] {
    CWaitCursor wait;
    return orvelle::ExportM3u(PlaylistBox(m_playlist), path, relative,
                              ExportedTracks(dialog.IsCheckBoxChecked()));
  });
  if (!outcome) ReportFailure(orvelle::NotSavedMessage(path, outcome));
  else RememberRecentFile(path);
}

void COrvelleDlg::OnImportM3u() {
  CFileDialog dialog(TRUE, L"m3u", nullptr, kOpening, L"M3U Playlist (*.m3u;*.m3u8)|*.m3u;*.m3u8|",
                     this);
  // The true selects the M3U reader in StartOpen and names the step an import; OnOpenList takes
  // the same path with false.
  if (UserChose(dialog)) OpenChosen(dialog.GetPathName(), true);
}
