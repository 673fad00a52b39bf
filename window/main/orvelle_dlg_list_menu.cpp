// The handlers of the List menu: each asks nothing and changes nothing on an empty list.
#include "orvelle_dlg.h"

#include <vector>

#include "command_failures.h"
#include "window/commands/entry_checks.h"
#include "framework/folder_picker_dialog.h"
#include "framework/message_box.h"
#include "framework/wait_cursor.h"
#include "window/commands/list_commands.h"
#include "window/list/playlist_box.h"
#include "user_messages.h"

void COrvelleDlg::OnRemoveMissing() {
  if (Playlist().Count() == 0) return;
  const orvelle::Outcome started = StartCheck(
      [this](const orvelle::Outcome& outcome, const std::vector<std::wstring>& entries,
             const orvelle::EntryCheck& check) { return RemoveMissingChecked(outcome, entries, check); });
  if (!started) orvelle::ReportFailure(orvelle::NothingRemovedMessage(started));
}

orvelle::Pieces COrvelleDlg::RemoveMissingChecked(const orvelle::Outcome& checked,
                                                  const std::vector<std::wstring>& entries,
                                                  const orvelle::EntryCheck& check) {
  if (!checked) {
    orvelle::ReportFailure(orvelle::NothingRemovedMessage(checked));
    return {};
  }
  const bool anyUnchecked = !check.unchecked.empty();
  const std::wstring firstUnchecked = anyUnchecked ? entries[check.unchecked[0].index] : L"";
  const orvelle::Outcome why = anyUnchecked ? check.unchecked[0].outcome : orvelle::Outcome();
  if (check.missing.empty()) {
    AfxMessageBox(orvelle::NoneMissingMessage(check.unchecked.size(), firstUnchecked, why),
                  MB_OK | MB_ICONINFORMATION);
    return {};
  }
  const std::wstring question = orvelle::RemoveMissingQuestion(
      check.missing.size(), entries.size(), check.unchecked.size(), firstUnchecked, why);
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return {};
  orvelle::Pieces pieces;
  const orvelle::Outcome removing = orvelle::WithinMemory([&] {
    pieces = RemoveInPieces(check.missing, ReportRemovalFailure, orvelle::kRemoveMissingStep);
    return orvelle::Outcome::Success();
  });
  if (!removing) ReportRemovalFailure(removing, 0);
  return pieces;
}

void COrvelleDlg::OnFindMoved() {
  const orvelle::PlaylistBox playlist(m_playlist);
  if (playlist.Count() == 0) return;
  CFolderPickerDialog dialog(orvelle::kFindMovedTitle, this);
  if (!orvelle::UserChose(dialog)) return;
  const std::wstring folder = dialog.GetPathName();
  const orvelle::Outcome started = StartMovedSearch(
      folder, [this, folder](const orvelle::Outcome& outcome,
                             const std::vector<std::wstring>& entries,
                             const orvelle::MovedSearch& search) {
        ReplaceMovedFound(outcome, folder, entries, search);
      });
  if (!started) orvelle::ReportFailure(orvelle::NothingReplacedMessage(started));
}

void COrvelleDlg::ReplaceMovedFound(const orvelle::Outcome& searched, const std::wstring& folder,
                                    const std::vector<std::wstring>& entries,
                                    const orvelle::MovedSearch& search) {
  const orvelle::PlaylistBox playlist = Playlist();
  orvelle::Outcome outcome = searched;
  orvelle::MovedFiles moved;
  if (outcome) {
    outcome = orvelle::WithinMemory([&] {
      CWaitCursor wait;
      const StepStart start = BeginStep();
      orvelle::ListStep step;
      step.name = orvelle::kFindMovedStep;
      moved = orvelle::ReplaceMoved(playlist, entries, search, step);
      if (!moved.found.empty()) StepDone(start, std::move(step));
      return orvelle::Outcome::Success();
    });
  }
  if (!outcome) {
    orvelle::ReportFailure(orvelle::NothingReplacedMessage(outcome));
    return;
  }
  const orvelle::EntryCheck& check = search.check;
  const bool anyUnchecked = !check.unchecked.empty();
  const std::wstring firstUnchecked = anyUnchecked ? entries[check.unchecked[0].index] : L"";
  const orvelle::Outcome why = anyUnchecked ? check.unchecked[0].outcome : orvelle::Outcome();
  std::wstring message =
      check.missing.empty()
          ? orvelle::NoneMissingMessage(check.unchecked.size(), firstUnchecked, why)
          : orvelle::MovedFilesMessage(folder, check.missing.size(), moved.found.size(),
                                       moved.several) +
                orvelle::UncheckedNote(check.unchecked.size(), firstUnchecked, why);
  const std::wstring notRead = orvelle::DropNotReadMessage({}, search.tree.unlisted);
  if (!notRead.empty()) message += L"\n\n" + notRead;
  AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
}

void COrvelleDlg::OnRemoveDuplicates() {
  if (Playlist().Count() == 0) return;
  const orvelle::Outcome started = StartDuplicateRemoval([](const orvelle::Outcome& outcome, size_t removed) {
    if (!outcome) {
      ReportRemovalFailure(outcome, 0);
      return;
    }
    AfxMessageBox(removed == 0 ? std::wstring(orvelle::kNoDuplicatesMessage)
                               : orvelle::DuplicatesRemovedMessage(removed),
                  MB_OK | MB_ICONINFORMATION);
  });
  if (!started) ReportRemovalFailure(started, 0);
}

void COrvelleDlg::ReportRemovalFailure(const orvelle::Outcome& outcome, size_t) {
  if (!outcome) orvelle::ReportFailure(orvelle::NothingRemovedMessage(outcome));
}

void COrvelleDlg::OnPlayAll() {
  const orvelle::PlaylistBox playlist(m_playlist);
  if (playlist.Count() == 0) return;
  orvelle::PlayAllStart start;
  const orvelle::Outcome outcome = orvelle::WithinMemory([&] {
    start = orvelle::PlayAllFrom(playlist, playlist.Selected(), m_playerChoice);
    return start.Overall();
  });
  if (!outcome)
    orvelle::ReportFailure(start.Overall() ? orvelle::ReasonText(outcome)
                                           : orvelle::PlayAllFailedMessage(start));
}
