// The working list kept safe through ends that are not normal: each change written within a
// second (see WorkingListKeeper), the list a copy left offered at the next start, the last
// list brought back with "Reopen Last Playlist", and Windows signing out or shutting down,
// which ends the program without a question.
#include "orvelle_dlg.h"

#include <utility>

#include "command_failures.h"
#include "framework/message_box.h"
#include "platform/file_io.h"
#include "platform/system_error.h"
#include "platform/within_memory.h"
#include "window/look/window_placement.h"
#include "playlist/kept_list.h"
#include "res/resource.h"
#include "user_messages.h"
#include "window/list/list_insertion.h"

using orvelle::Outcome;
using orvelle::Pieces;

Outcome COrvelleDlg::StartKeptListRead(const std::wstring& path,
                                       std::function<Pieces(const Outcome&, KeptRead&)> done) {
  const orvelle::ListOrdering ordering = Playlist().Ordering();
  return orvelle::WithinMemory([&] {
    return m_longWork.Start<KeptRead>(
        m_hWnd, {orvelle::kOpeningCaption, orvelle::kEntriesRead},
        [path, ordering](afx::WorkProgress& progress) {
          KeptRead read;
          progress.Report(0, path);
          std::string bytes;
          read.outcome = orvelle::ReadWholeFile(path, bytes);
          if (!read.outcome) return read;
          std::optional<orvelle::KeptList> list = orvelle::ReadKeptList(bytes);
          std::string().swap(bytes);
          if (!list) {
            read.outcome = orvelle::SystemFailure(ERROR_FILE_CORRUPT);
            return read;
          }
          read.count = list->entries.size();
          read.selected = list->selected;
          if (read.selected >= 0) read.selectedText = list->entries[size_t(read.selected)];
          progress.Report(read.count, path);
          read.sorted = orvelle::InListOrder(ordering, std::move(list->entries));
          return read;
        },
        std::move(done), orvelle::LongWork::Sharing::kAlone);
  });
}

Pieces COrvelleDlg::FillKept(KeptRead read, bool wasEmpty, Opened then, const std::wstring& stepName) {
  auto kept = std::make_shared<KeptRead>(std::move(read));
  return FillInPieces(std::exchange(kept->sorted, {}), [this, kept, wasEmpty, then](const Outcome& filled) {
    if (filled && wasEmpty) {
      SelectKept(*kept);
      StepSelectionIsNow();
    }
    then(filled);
  }, stepName);
}

void COrvelleDlg::SelectKept(const KeptRead& read) {
  if (read.selected < 0 || size_t(m_playlist.GetCount()) != read.count) return;
  // In its own order the entry is where it was; kept sorted, it is found by its text.
  const int index = m_playlist.KeepsSorted()
                        ? int(m_playlist.SendMessage(LB_FINDSTRINGEXACT, WPARAM(-1),
                                                     LPARAM(read.selectedText.c_str())))
                        : int(read.selected);
  if (index >= 0 && m_playlist.GetText(index) == read.selectedText) m_playlist.SetCurSel(index);
}

LRESULT COrvelleDlg::OnOfferRestore(WPARAM, LPARAM) {
  // Without a folder of its own the copy keeps nothing and says so; the window works all the same.
  m_workingList.Start(m_hWnd, m_playlist,
                      {[this] { return Playlist().Changes(); }, [this] { return !m_longWork.Busy(); },
                       [](const Outcome& failure) {
                         orvelle::ReportFailure(orvelle::NotKeptSafeMessage(orvelle::WorkingListsFolder()) +
                                                orvelle::ReasonText(failure));
                       }});
  const std::vector<std::wstring> left = orvelle::LeftWorkingLists();
  if (left.empty()) {
    OpenStartPaths();
    return 0;
  }
  const std::wstring file = left.front();
  const bool wasEmpty = m_playlist.GetCount() == 0;
  const Outcome started = StartKeptListRead(file, [this, file, wasEmpty](const Outcome& outcome, KeptRead& read) -> Pieces {
    const Outcome result = outcome ? read.outcome : outcome;
    const bool restore = result && read.count > 0 &&
                         (m_restoreWithoutAsking ||
                          AfxMessageBox(orvelle::RestoreQuestion(read.count), MB_YESNO | MB_ICONQUESTION) == IDYES);
    if (!restore) {
      // Kept all the same, as the last list: "Reopen Last Playlist" brings it back. One that
      // holds nothing, or nothing whole, would only take the place of the last list.
      if (result && read.count > 0) orvelle::PutAsideAsLast(file);
      else orvelle::RemoveLeft(file);
      OpenStartPaths();
      return {};
    }
    m_workingList.Adopt(file);
    Pieces pieces;
    const Outcome filling = orvelle::WithinMemory([&] {
      pieces = FillKept(std::move(read), wasEmpty, [this](const Outcome& filled) {
        if (!filled) orvelle::ReportFailure(orvelle::NotAddedMessage(filled));
        OpenStartPaths();
      }, orvelle::kRestoreStep);
      return Outcome::Success();
    });
    if (!filling) {
      orvelle::ReportFailure(orvelle::NotAddedMessage(filling));
      OpenStartPaths();
    }
    return pieces;
  });
  if (!started) {
    orvelle::PutAsideAsLast(file);
    OpenStartPaths();
  }
  return 0;
}

void COrvelleDlg::OpenStartPaths() {
  if (!m_pathsToOpen.empty()) AddDropped(std::exchange(m_pathsToOpen, {}));
}

void COrvelleDlg::OnReopenLastList() {
  const std::optional<std::wstring> last = orvelle::LastListFile();
  if (!last) return;  // greyed in the menu
  const std::wstring file = *last;
  const bool wasEmpty = m_playlist.GetCount() == 0;
  const Outcome started = StartKeptListRead(file, [this, file, wasEmpty](const Outcome& outcome, KeptRead& read) -> Pieces {
    Outcome result = outcome ? read.outcome : outcome;
    Pieces pieces;
    if (result && read.count > 0) {
      result = orvelle::WithinMemory([&] {
        pieces = FillKept(std::move(read), wasEmpty, [file](const Outcome& filled) {
          if (!filled) orvelle::ReportFailure(orvelle::CouldNotOpenMessage(file, filled));
        }, orvelle::kReopenStep);
        return Outcome::Success();
      });
    }
    if (!result) orvelle::ReportFailure(orvelle::CouldNotOpenMessage(file, result));
    return pieces;
  });
  if (!started) orvelle::ReportFailure(orvelle::CouldNotOpenMessage(file, started));
}

void COrvelleDlg::ShowFileMenuState() {
  const HMENU menu = ::GetMenu(m_hWnd);
  if (!menu) return;
  const bool last = m_keepWorkingList && orvelle::LastListFile().has_value();
  ::EnableMenuItem(menu, ID_FILE_REOPEN_LAST, MF_BYCOMMAND | (last ? MF_ENABLED : MF_GRAYED));
}

// Asked nothing: a question here would hold up the whole session's end.
LRESULT COrvelleDlg::OnQueryEndSession(WPARAM, LPARAM) { return TRUE; }

// Windows ends the program once this returns: what it must keep is written now, and nothing
// else is cleaned up.
LRESULT COrvelleDlg::OnEndSession(WPARAM ending, LPARAM) {
  if (!ending) return 0;
  m_longWork.Stop();
  m_workingList.WriteNow();
  orvelle::SaveWindowPlacement(m_hWnd);
  return 0;
}

LRESULT COrvelleDlg::OnWorkingListWritten(WPARAM, LPARAM) {
  m_workingList.OnWritten();
  return 0;
}
