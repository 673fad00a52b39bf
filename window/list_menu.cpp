// The handlers of the List menu: each asks nothing and changes nothing on an empty list.
#include "orvelle_dlg.h"

#include <memory>
#include <vector>

#include "command_failures.h"
#include "entry_checks.h"
#include "list_commands.h"
#include "framework/folder_picker_dialog.h"
#include "framework/message_box.h"
#include "framework/wait_cursor.h"
#include "list_commands.h"
#include "playlist_box.h"
#include "user_messages.h"

// Reads the entries on the window's thread and hands the check to m_longWork, so this returns
// while the check still runs. RemoveMissingChecked carries on from there once the work has ended,
// and is not called when the user cancelled.
void COrvelleDlg::OnRemoveMissing() {
  const orvelle::PlaylistBox playlist(m_playlist);
  if (playlist.Count() == 0) return;
  const orvelle::Outcome started = orvelle::WithinMemory([&] {
    // Shared by the work and the callback that follows it: both outlive this call, and the
    // callback needs the very entries the check's indexes refer to.
    auto entries = std::make_shared<std::vector<std::wstring>>(playlist.Entries());
    auto check = std::make_shared<orvelle::EntryCheck>();
    return m_longWork.Start(
        m_hWnd, {orvelle::kCheckingCaption, orvelle::kEntriesChecked},
        [entries, check](afx::WorkProgress& progress) {
          *check = orvelle::CheckEntries(*entries, [&](size_t checked) {
            // A count equal to the size has no entry to show: with 3 entries, a count of 3 gives
            // an empty text instead of reading past the end. What Report returns is handed back to
            // the check.
            return progress.Report(checked, checked < entries->size() ? (*entries)[checked] : L"");
          });
          // The findings travel in `check`; a failure thrown by the work is turned into an outcome
          // by LongWork.
          return orvelle::Outcome::Success();
        },
        [this, entries, check](const orvelle::Outcome& outcome) {
          RemoveMissingChecked(outcome, *entries, *check);
        });
  });
  // Covers only work that did not start, such as when other work is running or memory ran out; a
  // failure during the check reaches RemoveMissingChecked instead.
  if (!started) orvelle::ReportFailure(orvelle::NothingRemovedMessage(started));
}

// Second half of OnRemoveMissing. `check` holds positions in `entries`, so both must come from the
// same reading of the list.
void COrvelleDlg::RemoveMissingChecked(const orvelle::Outcome& checked,
                                       const std::vector<std::wstring>& entries,
                                       const orvelle::EntryCheck& check) {
  if (!checked) {
    orvelle::ReportFailure(orvelle::NothingRemovedMessage(checked));
    return;
  }
  // Entries that could not be checked are not removed; the messages give their number, with the
  // first one and its reason as the example.
  const bool anyUnchecked = !check.unchecked.empty();
  const std::wstring firstUnchecked = anyUnchecked ? entries[check.unchecked[0].index] : L"";
  const orvelle::Outcome why = anyUnchecked ? check.unchecked[0].outcome : orvelle::Outcome();
  if (check.missing.empty()) {
    AfxMessageBox(orvelle::NoneMissingMessage(check.unchecked.size(), firstUnchecked, why),
                  MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::wstring question = orvelle::RemoveMissingQuestion(
      check.missing.size(), entries.size(), check.unchecked.size(), firstUnchecked, why);
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The comparison comes after the question is answered, just before the removal: check.missing
  // holds indexes, which would point at other entries if the list had changed in the meantime.
  const orvelle::PlaylistBox playlist(m_playlist);
  // Nothing changes the list while it is checked; should it all the same, nothing is removed.
  if (playlist.Entries() != entries) {
    orvelle::ReportFailure(orvelle::NothingRemovedMessage(orvelle::SystemFailure(ERROR_BUSY)));
    return;
  }
  // The entries are removed in one call, so the indexes need no shifting as entries go.
  const orvelle::Outcome removed = orvelle::WithinMemory([&] {
    playlist.RemoveAll(check.missing);
    return orvelle::Outcome::Success();
  });
  if (!removed) orvelle::ReportFailure(orvelle::NothingRemovedMessage(removed));
}

// Asks for a folder, then searches it in the same two steps as OnRemoveMissing: the work fills
// `search`, and ReplaceMovedFound changes the list on the window's thread.
void COrvelleDlg::OnFindMoved() {
  const orvelle::PlaylistBox playlist(m_playlist);
  if (playlist.Count() == 0) return;
  CFolderPickerDialog dialog(orvelle::kFindMovedTitle, this);
  if (!orvelle::UserChose(dialog)) return;
  // Taken as a string that the work copies, since the dialog is gone by the time the search runs.
  const std::wstring folder = dialog.GetPathName();
  const orvelle::Outcome started = orvelle::WithinMemory([&] {
    auto entries = std::make_shared<std::vector<std::wstring>>(playlist.Entries());
    auto search = std::make_shared<orvelle::MovedSearch>();
    return m_longWork.Start(
        m_hWnd, {orvelle::kFindingCaption, orvelle::kFilesLookedAt},
        [entries, search, folder](afx::WorkProgress& progress) {
          *search = orvelle::SearchMoved(*entries, folder, [&](size_t count, const std::wstring& where) {
            return progress.Report(count, where);
          });
          return orvelle::Outcome::Success();
        },
        [this, entries, search, folder](const orvelle::Outcome& outcome) {
          ReplaceMovedFound(outcome, folder, *entries, *search);
        });
  });
  if (!started) orvelle::ReportFailure(orvelle::NothingReplacedMessage(started));
}

// Second half of OnFindMoved. One outcome passes through the search, the comparison with the list
// and the replacement, so the first failure skips the later steps and is the one reported.
void COrvelleDlg::ReplaceMovedFound(const orvelle::Outcome& searched, const std::wstring& folder,
                                    const std::vector<std::wstring>& entries,
                                    const orvelle::MovedSearch& search) {
  const orvelle::PlaylistBox playlist(m_playlist);
  orvelle::Outcome outcome = searched;
  // Nothing changes the list while it is searched; should it all the same, nothing is replaced.
  if (outcome && playlist.Entries() != entries) outcome = orvelle::SystemFailure(ERROR_BUSY);
  // Declared outside the guarded step because the closing message counts what was found.
  orvelle::MovedFiles moved;
  if (outcome) {
    outcome = orvelle::WithinMemory([&] {
      CWaitCursor wait;
      moved = orvelle::ReplaceMoved(playlist, entries, search);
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
  // With nothing missing, the message already speaks of the unchecked entries; otherwise their
  // note is added after the count of files found.
  std::wstring message =
      check.missing.empty()
          ? orvelle::NoneMissingMessage(check.unchecked.size(), firstUnchecked, why)
          : orvelle::MovedFilesMessage(folder, check.missing.size(), moved.found.size(),
                                       moved.several) +
                orvelle::UncheckedNote(check.unchecked.size(), firstUnchecked, why);
  // Added as a paragraph of its own, and left out when there is nothing to tell.
  const std::wstring notRead = orvelle::DropNotReadMessage({}, search.tree.unlisted);
  if (!notRead.empty()) message += L"\n\n" + notRead;
  AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
}

// Runs to its end on the window's thread under a wait cursor, without m_longWork, so the list
// needs no comparison before entries go.
void COrvelleDlg::OnRemoveDuplicates() {
  const orvelle::PlaylistBox playlist(m_playlist);
  if (playlist.Count() == 0) return;
  // Set inside the guarded step and read after it; 0 then means that no duplicates were found.
  size_t removed = 0;
  const orvelle::Outcome outcome = orvelle::WithinMemory([&] {
    CWaitCursor wait;
    removed = orvelle::RemoveDuplicateEntries(playlist);
    return orvelle::Outcome::Success();
  });
  if (!outcome) {
    orvelle::ReportFailure(orvelle::NothingRemovedMessage(outcome));
    return;
  }
  AfxMessageBox(removed == 0 ? std::wstring(orvelle::kNoDuplicatesMessage)
                             : orvelle::DuplicatesRemovedMessage(removed),
                MB_OK | MB_ICONINFORMATION);
}

void COrvelleDlg::OnPlayAll() {
  const orvelle::PlaylistBox playlist(m_playlist);
  if (playlist.Count() == 0) return;
  std::wstring message;
  // The outcome PlayAllFrom leaves in `played` becomes the result of the guarded step, so a failed
  // write, a failed start and a lack of memory are all told below.
  orvelle::Outcome outcome = orvelle::WithinMemory([&] {
    orvelle::Outcome played;
    message = orvelle::PlayAllFrom(playlist, playlist.Selected(), played);
    return played;
  });
  // When memory runs out before PlayAllFrom returns, `message` is still empty, and the bare reason
  // is shown instead.
  if (!outcome) orvelle::ReportFailure(message.empty() ? orvelle::ReasonText(outcome) : message);
}
