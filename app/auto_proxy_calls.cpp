// The automation object's calls: each works on the window's list as the window's own commands
// do, and a failure says what the window's message would.
#include <algorithm>
#include <climits>
#include <new>

#include "auto_proxy.h"
#include "automation_errors.h"
#include "exception_reason.h"
#include "bstr_text.h"
#include "framework/com_error.h"
#include "framework/modal_ui.h"
#include "framework/wait_cursor.h"
#include "framework/text_enumerator.h"
#include "platform/player_launch.h"
#include "platform/system_error.h"
#include "playlist/player_command.h"
#include "window/commands/drop_contents.h"
#include "window/commands/list_commands.h"
#include "window/commands/playlist_files.h"
#include "window/main/user_messages.h"
#include "platform/within_memory.h"

using orvelle::Outcome;
using orvelle::PlaylistBox;

namespace {

// Indexes from a client count from 1, so with 3 entries only 1, 2 and 3 pass; 0, negative numbers
// and 4 do not. A pass is what makes the later int(index - 1) a valid position from 0 in the list.
bool NamesEntry(const PlaylistBox& playlist, LONG index) { return index >= 1 && index <= playlist.Count(); }

}  // namespace

// The error names IOrvelleApplication as its source and carries the words along with the code. The
// refusals in this class end here, so a client gets a description and not a bare HRESULT.
HRESULT COrvelleDlgAutoProxy::Refuse(HRESULT code, const std::wstring& description) {
  return afx::ComError(__uuidof(IOrvelleApplication), code, description);
}

// Call this only with an outcome that failed: ResultCode maps Failure::kNone to S_OK, which would
// tell the client that the call had worked.
HRESULT COrvelleDlgAutoProxy::Failed(const Outcome& outcome, const std::wstring& message) {
  return Refuse(orvelle::ResultCode(outcome), message);
}

// The system would read the path only up to a NUL character: another file.
HRESULT COrvelleDlgAutoProxy::NamesNoFile(const std::wstring& path) {
  // An outcome is built as if the system itself had refused the name, so the client gets
  // HRESULT_FROM_WIN32(ERROR_INVALID_NAME) and the same wording as for a file that could not be
  // opened.
  const Outcome outcome = orvelle::SystemFailure(ERROR_INVALID_NAME);
  return Failed(outcome, orvelle::CouldNotOpenMessage(path, outcome));
}

// The index goes into the message as the client gave it, counted from 1; don't pass the position
// from 0 that the list uses.
HRESULT COrvelleDlgAutoProxy::NoSuchEntry(const PlaylistBox& playlist, LONG index) {
  return Refuse(DISP_E_BADINDEX, orvelle::NoSuchEntryMessage(index, playlist.Count()));
}

HRESULT COrvelleDlgAutoProxy::KeptSorted() {
  return Refuse(HRESULT_FROM_WIN32(ERROR_INVALID_OPERATION), orvelle::kKeptSortedMessage);
}

// On false, `refused` holds the error to return and `entry` still holds the rejected text, so
// callers must not use it. The code here is E_INVALIDARG, through kEntryHoldsNul, and not the
// invalid-name code that NamesNoFile gives for a file to be read.
bool COrvelleDlgAutoProxy::EntryFrom(BSTR path, std::wstring& entry, HRESULT& refused) {
  entry = orvelle::EntryText(path);
  if (entry.find(L'\0') == std::wstring::npos) return true;
  const Outcome outcome = Outcome::Failed(orvelle::Failure::kEntryHoldsNul);
  refused = Failed(outcome, orvelle::ReasonText(outcome));
  return false;
}

// Building the words takes memory and can throw again, for instance when the first exception was
// bad_alloc. An exception leaving this noexcept function would end the process, so the bare code
// is returned instead.
HRESULT COrvelleDlgAutoProxy::Stopped(HRESULT code) noexcept {
  try {
    return Refuse(code, orvelle::ExceptionReason(code));
  } catch (...) {
    return code;  // no room even for the words
  }
}

// The common gate of the calls that touch the window. Its checks run in order: open message box or
// dialog, window gone, command refused during long work; only then does `work` run. Because
// exceptions are caught here, a command's lambda may simply throw std::bad_alloc to report that
// there is no room. The default command, kRead, is for calls that change nothing.
template <class Work>
HRESULT COrvelleDlgAutoProxy::OnWindow(Work work, orvelle::PlaylistCommand command) noexcept {
  try {
    if (afx::ModalUiOpen()) return Refuse(HRESULT_FROM_WIN32(ERROR_BUSY), orvelle::kWindowBusyMessage);
    // The lock holds a shared reference until the call returns, so the COrvelleDlg object outlives
    // `work` even when that waits for long work. The object can exist without its window, hence
    // the separate test of m_hWnd.
    const std::shared_ptr<COrvelleDlg> window = m_pWindow.lock();
    if (!window || !window->m_hWnd) return Refuse(RPC_E_DISCONNECTED, orvelle::kWindowGoneMessage);
    if (window->Refuses(command))
      return Refuse(HRESULT_FROM_WIN32(ERROR_BUSY), orvelle::kWindowWorkingMessage);
    return work(*window, window->Playlist());
  } catch (...) {  // nothing crosses into COM
    return Stopped(afx::CurrentExceptionResult());
  }
}

// Call it only after a Start call has succeeded. Whatever failure the wait ends with is told as a
// cancellation; a failure of the work itself reaches the caller through the callback given to the
// Start call, so callers look at both.
HRESULT COrvelleDlgAutoProxy::WaitForWork(COrvelleDlg& window) {
  const Outcome ended = window.LongWork().WaitForEnd();
  return ended ? S_OK : Failed(ended, orvelle::kWorkCancelledMessage);
}

// FileCommand is a plain function pointer, so the commands passed in are lambdas without captures
// and get the window, the list and the path as arguments.
HRESULT COrvelleDlgAutoProxy::OnFile(BSTR path, FileCommand command,
                                     orvelle::PlaylistCommand which) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    const std::wstring file = orvelle::EntryText(path);
    // The system would read the path only up to a NUL character: another file.
    const Outcome outcome = file.find(L'\0') != std::wstring::npos
                                ? orvelle::SystemFailure(ERROR_INVALID_NAME)
                                : orvelle::WithinMemory([&] {
                                    // The wait cursor lasts just as long as the command: it is
                                    // gone before the error's words are put together.
                                    CWaitCursor wait;
                                    return command(window, playlist, file);
                                  });
    return outcome ? S_OK : Failed(outcome, orvelle::NotSavedMessage(file, outcome));
  }, which);
}

HRESULT COrvelleDlgAutoProxy::OpenFile(BSTR path, bool m3u) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    const std::wstring file = orvelle::EntryText(path);
    if (file.find(L'\0') != std::wstring::npos) return NamesNoFile(file);
    // The callback writes the file's result into this local by reference, so it may be read only
    // after WaitForWork. Three failures are told apart: the work did not start, the wait was
    // cancelled, or the file could not be read.
    Outcome opened;
    const Outcome started = window.StartOpen(file, m3u, [&](const Outcome& outcome) { opened = outcome; });
    if (!started) return Failed(started, orvelle::CouldNotOpenMessage(file, started));
    if (const HRESULT waited = WaitForWork(window); FAILED(waited)) return waited;
    return opened ? S_OK : Failed(opened, orvelle::CouldNotOpenMessage(file, opened));
  }, m3u ? orvelle::PlaylistCommand::kImport : orvelle::PlaylistCommand::kOpen);
}

HRESULT COrvelleDlgAutoProxy::get_Count(LONG* count) {
  // The pointer is tested before OnWindow, so a null one gives E_POINTER even while the window is
  // busy or gone.
  if (!count) return E_POINTER;
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    *count = playlist.Count();
    return S_OK;
  });
}

HRESULT COrvelleDlgAutoProxy::Item(LONG index, BSTR* path) {
  // The out parameter is cleared before anything can fail, so a client that frees it after an
  // error finds null and not a stray pointer. _NewEnum and TrackText do the same.
  if (!path) return E_POINTER;
  *path = nullptr;
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    if (!NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    *path = orvelle::NewBstr(playlist.Text(int(index - 1)));
    return *path ? S_OK : E_OUTOFMEMORY;
  });
}

HRESULT COrvelleDlgAutoProxy::_NewEnum(IUnknown** entries) {
  if (!entries) return E_POINTER;
  *entries = nullptr;
  // The enumerator is built from the entries as they are at this call and handed to the client,
  // which has to release it.
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    *entries = afx::NewTextEnumerator(playlist.Entries());
    return *entries ? S_OK : E_OUTOFMEMORY;
  });
}

HRESULT COrvelleDlgAutoProxy::Add(BSTR path, LONG* index) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    std::wstring entry;
    if (HRESULT refused; !EntryFrom(path, entry, refused)) return refused;
    // AddEntry gives the new entry's position from 0, or a negative number when it could not be
    // added. Position 4 is told to the client as index 5; `index` may be null when the client does
    // not want it.
    const int added = window.AddEntry(entry);
    if (added < 0) throw std::bad_alloc();  // the list has no room left
    if (index) *index = added + 1;
    return S_OK;
  }, orvelle::PlaylistCommand::kAdd);
}

HRESULT COrvelleDlgAutoProxy::Remove(LONG index) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    // The index is checked here, inside the gate, against the list as it stands when the entry is
    // removed.
    if (!NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    window.RemoveEntry(int(index - 1), orvelle::kDeleteStep);
    return S_OK;
  }, orvelle::PlaylistCommand::kDelete);
}

// Unlike the button, no question: the script asked.
HRESULT COrvelleDlgAutoProxy::Clear() {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    // `result` belongs to this frame and the callback writes to it by reference, so it is read
    // only after the wait. The same pattern serves the other calls that start long work.
    HRESULT result = S_OK;
    const Outcome started = window.StartClear([&](const Outcome& outcome, size_t) {
      if (!outcome) result = Failed(outcome, orvelle::NothingRemovedMessage(outcome));
    });
    if (!started) return Failed(started, orvelle::NothingRemovedMessage(started));
    if (const HRESULT waited = WaitForWork(window); FAILED(waited)) return waited;
    return result;
  }, orvelle::PlaylistCommand::kClear);
}

HRESULT COrvelleDlgAutoProxy::Open(BSTR path) { return OpenFile(path, false); }

// No wait for long work here: the file is written before OnFile returns, and its outcome is the
// call's result.
HRESULT COrvelleDlgAutoProxy::Save(BSTR path) {
  return OnFile(path, [](const COrvelleDlg&, const PlaylistBox& playlist, const std::wstring& file) {
    return orvelle::SaveTextPlaylist(playlist, file);
  }, orvelle::PlaylistCommand::kSave);
}

HRESULT COrvelleDlgAutoProxy::Import(BSTR path) { return OpenFile(path, true); }

HRESULT COrvelleDlgAutoProxy::get_Selected(LONG* index) {
  if (!index) return E_POINTER;
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    // The list says "none selected" with a negative position, the client sees 0. Position 0
    // becomes index 1, so the two cannot be confused.
    const int selected = playlist.Selected();
    *index = selected < 0 ? 0 : selected + 1;
    return S_OK;
  });
}

HRESULT COrvelleDlgAutoProxy::put_Selected(LONG index) {
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    // 0 is let through on purpose, as the counterpart of what get_Selected returns for no
    // selection; it becomes position -1 below. Any other index must name an entry.
    if (index != 0 && !NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    playlist.Select(int(index - 1));  // 0 selects none
    return S_OK;
  }, orvelle::PlaylistCommand::kSelect);
}

HRESULT COrvelleDlgAutoProxy::Play(LONG index) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    if (!NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    // The result carries the program as well as the outcome, so that the error can name what could
    // not be started. S_OK says that the player was started, not that the track plays.
    const orvelle::PlayerStart started =
        orvelle::StartPlayer(playlist.Text(int(index - 1)), window.PlayerChoice());
    if (started.outcome) return S_OK;
    return Failed(started.outcome, orvelle::PlayerNotStartedMessage(started.program, started.outcome));
  }, orvelle::PlaylistCommand::kPlay);
}

HRESULT COrvelleDlgAutoProxy::get_Visible(VARIANT_BOOL* visible) {
  if (!visible) return E_POINTER;
  // Reading the visibility runs under kShow, as setting it does, so both follow the same rule
  // while long work runs.
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    *visible = ::IsWindowVisible(window.m_hWnd) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }, orvelle::PlaylistCommand::kShow);
}

// A hidden window ends its copy once no object is held, as after a confirmed quit.
HRESULT COrvelleDlgAutoProxy::put_Visible(VARIANT_BOOL visible) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    // Any nonzero value shows the window, not just VARIANT_TRUE (-1); a client that passes 1 gets
    // what it means.
    window.ShowWindow(visible ? SW_SHOW : SW_HIDE);
    return S_OK;
  }, orvelle::PlaylistCommand::kShow);
}

HRESULT COrvelleDlgAutoProxy::Export(BSTR path, VARIANT_BOOL relative) {
  // Two nearly equal lambdas are needed because FileCommand is a function pointer: a lambda that
  // captured `relative` would not convert to one. A change to one branch belongs in the other too.
  if (relative) {
    return OnFile(path, [](const COrvelleDlg& window, const PlaylistBox& playlist,
                           const std::wstring& file) {
      return orvelle::ExportM3u(playlist, file, true, window.ExportedTracks());
    }, orvelle::PlaylistCommand::kExport);
  }
  return OnFile(path, [](const COrvelleDlg& window, const PlaylistBox& playlist,
                         const std::wstring& file) {
    return orvelle::ExportM3u(playlist, file, false, window.ExportedTracks());
  }, orvelle::PlaylistCommand::kExport);
}

HRESULT COrvelleDlgAutoProxy::RemoveDuplicates(LONG* removed) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    // An empty list is answered at once with 0 removed, without starting long work.
    if (playlist.Count() == 0) {
      if (removed) *removed = 0;
      return S_OK;
    }
    HRESULT result = S_OK;
    // The count is stored only on success, so after a failed call `*removed` still has the
    // client's own value. The pointer may be null.
    const Outcome started = window.StartDuplicateRemoval([&](const Outcome& outcome, size_t gone) {
      if (!outcome) result = Failed(outcome, orvelle::NothingRemovedMessage(outcome));
      else if (removed) *removed = LONG(gone);
    });
    if (!started) return Failed(started, orvelle::NothingRemovedMessage(started));
    if (const HRESULT waited = WaitForWork(window); FAILED(waited)) return waited;
    return result;
  }, orvelle::PlaylistCommand::kRemoveDuplicates);
}

// From the entry at the index, or from the first for 0; nothing at all on an empty list.
HRESULT COrvelleDlgAutoProxy::PlayAll(LONG fromIndex) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    // On an empty list 0 succeeds and does nothing, while 1 is refused, since there is no entry 1.
    // That is why this test comes before the one for an empty list.
    if (fromIndex != 0 && !NamesEntry(playlist, fromIndex)) return NoSuchEntry(playlist, fromIndex);
    if (playlist.Count() == 0) return S_OK;
    // Index 1 becomes position 0 and index 0 becomes -1, which stands for no particular entry.
    const orvelle::PlayAllStart start =
        orvelle::PlayAllFrom(playlist, int(fromIndex) - 1, window.PlayerChoice());
    return start.Overall() ? S_OK : Failed(start.Overall(), orvelle::PlayAllFailedMessage(start));
  }, orvelle::PlaylistCommand::kPlayAll);
}

// A playlist file that cannot be read is the call's error, as Import's is; folders it could
// not read are only told in LastProblems, and what it did read is added. The walk is the
// window's long work: the window answers while the call waits for it.
HRESULT COrvelleDlgAutoProxy::AddFrom(BSTR path, LONG* added) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    // Cleared inside the gate, so a call refused because the window is busy leaves the previous
    // problems readable, while one that gets this far never leaves old ones behind.
    m_lastProblems.clear();
    const std::wstring from = orvelle::EntryText(path);
    if (from.find(L'\0') != std::wstring::npos) return NamesNoFile(from);
    HRESULT result = S_OK;
    const Outcome started = window.StartDrop({from}, [&](const Outcome& outcome, size_t count,
                                                         const orvelle::DropContents& contents) {
      // The order matters: a failure of the whole work comes first, then a playlist file that
      // could not be read, and only then success. Just the last branch sets m_lastProblems and
      // `*added`, so after an error the first is empty and the second untouched.
      if (!outcome) {
        result = Failed(outcome, orvelle::NotAddedMessage(outcome));
      } else if (!contents.unreadableFiles.empty()) {
        const orvelle::UnreadableFile& file = contents.unreadableFiles.front();
        result = Failed(file.outcome, orvelle::CouldNotOpenMessage(file.path, file.outcome));
      } else {
        m_lastProblems = orvelle::DropNotReadMessage({}, contents.unlistedFolders);
        if (added) *added = LONG(count);
      }
    });
    if (!started) return Failed(started, orvelle::NotAddedMessage(started));
    if (const HRESULT waited = WaitForWork(window); FAILED(waited)) return waited;
    return result;
  }, orvelle::PlaylistCommand::kDrop);
}

// This works on the object's own string and skips OnWindow, so a client can still read the
// problems while the window is busy or after it has gone. With no problems it gives an empty
// string, not an error.
HRESULT COrvelleDlgAutoProxy::get_LastProblems(BSTR* problems) {
  if (!problems) return E_POINTER;
  *problems = orvelle::NewBstr(m_lastProblems);
  return *problems ? S_OK : E_OUTOFMEMORY;
}

// The check is the window's long work, which the call waits for; an entry that could not be
// checked stays.
HRESULT COrvelleDlgAutoProxy::RemoveMissing(LONG* removed) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    HRESULT result = S_OK;
    // The work has two stages: the check of the entries, then their removal. The callback runs
    // between them and returns the removal as pieces for the long work to go on with, so one wait
    // covers both.
    const Outcome started = window.StartCheck([&](const Outcome& outcome,
                                                  const std::vector<std::wstring>&,
                                                  const orvelle::EntryCheck& check) {
      orvelle::Pieces pieces;
      // Ends the call's result in one place: RemoveInPieces gets it to report how the removal
      // went, and the failure path below calls it directly.
      const auto gone = [&](const Outcome& removal, size_t count) {
        if (!removal) result = Failed(removal, orvelle::NothingRemovedMessage(removal));
        else if (removed) *removed = LONG(count);
      };
      const Outcome removing = !outcome ? outcome : orvelle::WithinMemory([&] {
        pieces = window.RemoveInPieces(check.missing, gone, orvelle::kRemoveMissingStep);
        return Outcome::Success();
      });
      // When the check failed or the removal could not be prepared, `gone` is called here with the
      // failure; the 0 is not used, as a failure leaves `*removed` alone. The pieces returned are
      // then still empty.
      if (!removing) gone(removing, 0);
      return pieces;
    });
    if (!started) return Failed(started, orvelle::NothingRemovedMessage(started));
    if (const HRESULT waited = WaitForWork(window); FAILED(waited)) return waited;
    return result;
  }, orvelle::PlaylistCommand::kRemoveMissing);
}

HRESULT COrvelleDlgAutoProxy::FindMoved(BSTR folder, LONG* found) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    m_lastProblems.clear();
    const std::wstring under = orvelle::EntryText(folder);
    if (under.find(L'\0') != std::wstring::npos) return NamesNoFile(under);
    HRESULT result = S_OK;
    const Outcome started = window.StartMovedSearch(
        under, [&](const Outcome& outcome, const std::vector<std::wstring>& entries,
                   const orvelle::MovedSearch& search) {
          const Outcome replaced = !outcome ? outcome : orvelle::WithinMemory([&] {
            // BeginStep has to come before ReplaceMoved changes the list, as StepDone needs its
            // result. StepDone is called only when something was found, so a search without result
            // adds no step to undo.
            const COrvelleDlg::StepStart start = window.BeginStep();
            orvelle::ListStep step;
            step.name = orvelle::kFindMovedStep;
            const orvelle::MovedFiles moved = orvelle::ReplaceMoved(playlist, entries, search, step);
            if (!moved.found.empty()) window.StepDone(start, std::move(step));
            // Folders that could not be listed do not fail the call: the entries found elsewhere
            // are replaced, and LastProblems tells what was left out.
            m_lastProblems = orvelle::DropNotReadMessage({}, search.tree.unlisted);
            if (found) *found = LONG(moved.found.size());
            return Outcome::Success();
          });
          if (!replaced) result = Failed(replaced, orvelle::NothingReplacedMessage(replaced));
        });
    if (!started) return Failed(started, orvelle::NothingReplacedMessage(started));
    if (const HRESULT waited = WaitForWork(window); FAILED(waited)) return waited;
    return result;
  }, orvelle::PlaylistCommand::kFindMoved);
}

HRESULT COrvelleDlgAutoProxy::get_Sorted(VARIANT_BOOL* sorted) {
  if (!sorted) return E_POINTER;
  return OnWindow([&](COrvelleDlg&, const PlaylistBox& playlist) {
    *sorted = playlist.KeepsSorted() ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  });
}

// As the menu item: true sorts the list once, false leaves it as it stands; kept for the
// next start.
HRESULT COrvelleDlgAutoProxy::put_Sorted(VARIANT_BOOL sorted) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    HRESULT result = S_OK;
    // Two outcomes come back: whether the list was sorted and whether the choice was stored. With
    // the first good and the second bad the call fails, although the list has been put in order.
    const Outcome started = window.SetKeepsSorted(
        sorted != VARIANT_FALSE, [&](const Outcome& sorting, const Outcome& kept) {
          if (!sorting) result = Failed(sorting, orvelle::kOrderNotChangedMessage + orvelle::ReasonText(sorting));
          else if (!kept) result = Failed(kept, orvelle::kChoiceNotKeptMessage + orvelle::ReasonText(kept));
        });
    if (!started) return Failed(started, orvelle::kOrderNotChangedMessage + orvelle::ReasonText(started));
    if (const HRESULT waited = WaitForWork(window); FAILED(waited)) return waited;
    return result;
  }, orvelle::PlaylistCommand::kReorder);
}

HRESULT COrvelleDlgAutoProxy::Move(LONG index, LONG newIndex) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    // Both indexes are checked before the rule about sorted lists, so a wrong index is named as
    // such. Moving entry 2 to 2 succeeds without a change, but on a list kept sorted even that is
    // refused.
    if (!NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    if (!NamesEntry(playlist, newIndex)) return NoSuchEntry(playlist, newIndex);
    if (playlist.KeepsSorted()) return KeptSorted();
    if (index == newIndex) return S_OK;
    if (!window.MoveEntry(int(index - 1), int(newIndex - 1), orvelle::kMoveStep)) throw std::bad_alloc();
    return S_OK;
  }, orvelle::PlaylistCommand::kReorder);
}

HRESULT COrvelleDlgAutoProxy::Reorder(orvelle::NewOrder order) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    if (playlist.KeepsSorted()) {
      // A list kept sorted is in that order already.
      return order == orvelle::NewOrder::kSorted ? S_OK : KeptSorted();
    }
    // With no entry or just one there is no order to change, so no work starts and no step is
    // recorded.
    if (playlist.Count() <= 1) return S_OK;
    HRESULT result = S_OK;
    const Outcome started = window.StartReordering(order, [&](const Outcome& outcome) {
      if (!outcome) result = Failed(outcome, orvelle::kOrderNotChangedMessage + orvelle::ReasonText(outcome));
    }, order == orvelle::NewOrder::kSorted ? orvelle::kSortStep : orvelle::kShuffleStep, false);
    if (!started) return Failed(started, orvelle::kOrderNotChangedMessage + orvelle::ReasonText(started));
    if (const HRESULT waited = WaitForWork(window); FAILED(waited)) return waited;
    return result;
  }, orvelle::PlaylistCommand::kReorder);
}

HRESULT COrvelleDlgAutoProxy::Sort() { return Reorder(orvelle::NewOrder::kSorted); }

HRESULT COrvelleDlgAutoProxy::Shuffle() { return Reorder(orvelle::NewOrder::kShuffled); }

HRESULT COrvelleDlgAutoProxy::Insert(LONG index, BSTR path) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    // One place past the end is allowed, which appends: with 3 entries, 1 to 4 are valid, and on
    // an empty list only 1 is.
    if (index != playlist.Count() + 1 && !NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    if (playlist.KeepsSorted()) return KeptSorted();
    std::wstring entry;
    if (HRESULT refused; !EntryFrom(path, entry, refused)) return refused;
    if (window.InsertEntry(int(index - 1), entry) < 0) throw std::bad_alloc();  // no room left
    return S_OK;
  }, orvelle::PlaylistCommand::kAdd);
}

// What is known of the tracks, as the window's status bar shows it.
HRESULT COrvelleDlgAutoProxy::TrackText(LONG index, BSTR* text,
                                        orvelle::Utf16 orvelle::TrackInfo::*field) {
  // Title, Artist and Album differ only in the member pointer they pass. An unknown track gives an
  // empty string and S_OK; only an index that names no entry is an error of the index.
  if (!text) return E_POINTER;
  *text = nullptr;
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    if (!NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    const auto track = window.Tracks().Track(playlist.Text(int(index - 1)));
    *text = orvelle::NewBstr(track ? (*track).*field : std::wstring());
    return *text ? S_OK : E_OUTOFMEMORY;
  });
}

HRESULT COrvelleDlgAutoProxy::Title(LONG index, BSTR* title) {
  return TrackText(index, title, &orvelle::TrackInfo::title);
}

HRESULT COrvelleDlgAutoProxy::Artist(LONG index, BSTR* artist) {
  return TrackText(index, artist, &orvelle::TrackInfo::artist);
}

HRESULT COrvelleDlgAutoProxy::Album(LONG index, BSTR* album) {
  return TrackText(index, album, &orvelle::TrackInfo::album);
}

HRESULT COrvelleDlgAutoProxy::Length(LONG index, LONG* seconds) {
  // kUnknownLength is set first and stays when the track is not known, which still returns S_OK.
  // Clients must therefore look at the value and not only at the result.
  if (!seconds) return E_POINTER;
  *seconds = orvelle::kUnknownLength;
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox& playlist) {
    if (!NamesEntry(playlist, index)) return NoSuchEntry(playlist, index);
    if (const auto track = window.Tracks().Track(playlist.Text(int(index - 1))))
      *seconds = track->seconds;
    return S_OK;
  });
}

HRESULT COrvelleDlgAutoProxy::get_TotalLength(LONG* seconds) {
  if (!seconds) return E_POINTER;
  *seconds = 0;
  // Only known lengths are summed, so the total can grow while tags are still being read. It is
  // counted in a wider type and capped at LONG_MAX, as a plain cast could turn a huge sum
  // negative.
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    *seconds = LONG(std::min<long long>(window.Tracks().Times().knownSeconds, LONG_MAX));
    return S_OK;
  });
}

HRESULT COrvelleDlgAutoProxy::get_TagsPending(LONG* pending) {
  if (!pending) return E_POINTER;
  *pending = 0;
  // The count is capped as a size_t before the cast, so it cannot come out negative.
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    *pending = LONG(std::min<size_t>(window.Tracks().Pending(), LONG_MAX));
    return S_OK;
  });
}

HRESULT COrvelleDlgAutoProxy::TakeStep(bool redo) {
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    // Asked first, so that having nothing to undo gets its own words instead of a failure of the
    // step.
    if (!window.CanUndo(redo))
      return Refuse(HRESULT_FROM_WIN32(ERROR_INVALID_OPERATION),
                    redo ? orvelle::kNothingToRedoMessage : orvelle::kNothingToUndoMessage);
    // The callback sets this either during StartUndo, for a small step, or by the end of the wait,
    // for a large one; in both cases it is read only at the end.
    Outcome taken;
    const Outcome started = window.StartUndo(redo, [&](const Outcome& outcome) { taken = outcome; });
    if (!started) return Failed(started, orvelle::kNotUndoneMessage + orvelle::ReasonText(started));
    // A small step is taken at once; a large one is the window's long work.
    if (window.LongWork().Busy())
      if (const HRESULT waited = WaitForWork(window); FAILED(waited)) return waited;
    return taken ? S_OK : Failed(taken, orvelle::kNotUndoneMessage + orvelle::ReasonText(taken));
  }, orvelle::PlaylistCommand::kUndo);
}

HRESULT COrvelleDlgAutoProxy::Undo() { return TakeStep(false); }

HRESULT COrvelleDlgAutoProxy::Redo() { return TakeStep(true); }

// A refused call returns its error with VARIANT_FALSE already stored, so a client that ignores the
// result does not take a step for possible.
HRESULT COrvelleDlgAutoProxy::CanTakeStep(bool redo, VARIANT_BOOL* can) {
  if (!can) return E_POINTER;
  *can = VARIANT_FALSE;
  return OnWindow([&](COrvelleDlg& window, const PlaylistBox&) {
    *can = window.CanUndo(redo) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT COrvelleDlgAutoProxy::get_CanUndo(VARIANT_BOOL* can) { return CanTakeStep(false, can); }

HRESULT COrvelleDlgAutoProxy::get_CanRedo(VARIANT_BOOL* can) { return CanTakeStep(true, can); }
