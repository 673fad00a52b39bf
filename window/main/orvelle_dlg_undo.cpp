// Undo and Redo: the history of the list's steps, one for the window, and taking the list back
// and forward through it. A step changing few entries is taken at once; a large one (a Clear of
// many, a Sort) reads the list and fills it again a piece at a time, as opening a playlist does.
#include "orvelle_dlg.h"

#include <chrono>
#include <new>
#include <numeric>
#include <utility>

#include "command_failures.h"
#include "platform/system_error.h"
#include "platform/within_memory.h"
#include "res/resource.h"
#include "user_messages.h"
#include "window/list/list_reordering.h"
#include "window/list/order_setting.h"

using orvelle::Outcome;
using orvelle::Pieces;

namespace {

// How long one piece of filling the list again holds the window.
constexpr std::chrono::milliseconds kUndoPieceTime{30};
// A step is taken at once up to so many entries in and out, each moving those after it, while
// their moves stay few: beyond, the list is filled again in pieces.
constexpr size_t kTakenAtOnce = 64;
constexpr size_t kMovesAtOnce = 4000000;

bool TakenAtOnce(const orvelle::ListStep& step, size_t count) {
  const size_t changed = step.in.size() + step.out.size();
  return step.order.empty() && changed <= kTakenAtOnce && changed * count <= kMovesAtOnce;
}

}  // namespace

COrvelleDlg::StepStart COrvelleDlg::BeginStep() const {
  return {Playlist().Changes(), long(m_playlist.GetCurSel()), m_playlist.KeepsSorted()};
}

void COrvelleDlg::StepDone(const StepStart& start, orvelle::ListStep step, std::optional<bool> sortedAfter) {
  try {
    // A change that no step told came before this one: the steps before no longer fit.
    if (start.changes != m_historyChanges) m_history.Forget();
    step.selectedBefore = start.selected;
    step.sortedBefore = start.sorted;
    step.selectedAfter = m_playlist.GetCurSel();
    step.sortedAfter = sortedAfter.value_or(m_playlist.KeepsSorted());
    m_history.Done(std::move(step), Playlist().Bytes());
  } catch (const std::bad_alloc&) {
    m_history.Forget();  // the change stands; only it cannot be undone
  }
  m_historyChanges = Playlist().Changes();
}

void COrvelleDlg::StepSelectionIsNow() {
  if (m_historyChanges == Playlist().Changes() && m_history.CanUndo())
    m_history.Newest().selectedAfter = m_playlist.GetCurSel();
}

void COrvelleDlg::ForgetHistoryIfChanged() {
  // Long work's change becomes its step once it is done.
  if (m_longWork.Busy() || m_historyChanges == Playlist().Changes()) return;
  m_history.Forget();
  m_historyChanges = Playlist().Changes();
}

bool COrvelleDlg::CanUndo(bool redo) {
  ForgetHistoryIfChanged();
  return redo ? m_history.CanRedo() : m_history.CanUndo();
}

std::wstring COrvelleDlg::NextStepName(bool redo) const {
  if (redo ? !m_history.CanRedo() : !m_history.CanUndo()) return {};
  return redo ? m_history.NextToRedo().name : m_history.NextToUndo().name;
}

namespace {

// InsertEntry's index for an entry added at its sorted place, or at the end in the list's own
// order.
constexpr int kAdded = -2;

}  // namespace

int COrvelleDlg::AddEntry(const std::wstring& entry) { return InsertEntry(kAdded, entry); }

int COrvelleDlg::InsertEntry(int index, const std::wstring& entry) {
  const StepStart start = BeginStep();
  const int added = index == kAdded ? Playlist().Add(entry) : Playlist().Insert(index, entry);
  if (added < 0) return added;
  orvelle::ListStep step;
  step.name = orvelle::AddedStepName(1);
  step.in = {size_t(added)};
  StepDone(start, std::move(step));
  return added;
}

void COrvelleDlg::RemoveEntry(int index, const std::wstring& stepName) {
  const StepStart start = BeginStep();
  orvelle::ListStep step;
  step.name = stepName;
  step.out = {size_t(index)};
  step.outTexts.Add(m_playlist.GetText(index));
  Playlist().Remove(index);
  StepDone(start, std::move(step));
}

bool COrvelleDlg::MoveEntry(int from, int to, const std::wstring& stepName) {
  const StepStart start = BeginStep();
  orvelle::ListStep step;
  step.name = stepName;
  step.out = {size_t(from)};
  step.outTexts.Add(m_playlist.GetText(from));
  step.in = {size_t(to)};
  if (!Playlist().Move(from, to)) return false;
  StepDone(start, std::move(step));
  return true;
}

void COrvelleDlg::FinishUndo(bool redo, orvelle::ListStep reversed) {
  // The order the list kept before the step undone (after the step redone).
  if (reversed.sortedAfter != m_playlist.KeepsSorted()) {
    m_playlist.SetKeepsSorted(reversed.sortedAfter);
    orvelle::KeepSortedSetting(reversed.sortedAfter);  // the list is right even when not kept
    ShowListMenuState();
  }
  m_playlist.SetCurSel(int(reversed.selectedAfter));
  try {
    if (redo) m_history.Redone(std::move(reversed), Playlist().Bytes());
    else m_history.Undone(std::move(reversed), Playlist().Bytes());
  } catch (const std::bad_alloc&) {
    m_history.Forget();
  }
  m_historyChanges = Playlist().Changes();
}

Outcome COrvelleDlg::StartUndo(bool redo, Undone then) {
  const orvelle::ListStep& next = redo ? m_history.NextToRedo() : m_history.NextToUndo();
  const size_t count = size_t(m_playlist.GetCount());
  if (!orvelle::FitsAfter(next, count)) {
    m_history.Forget();
    return orvelle::SystemFailure(ERROR_INVALID_DATA);
  }
  if (TakenAtOnce(next, count)) {
    return orvelle::WithinMemory([&] {
      // Read before anything changes: should memory run out, the list and the step stay.
      orvelle::EntryBlocks inTexts;
      std::wstring text;
      for (size_t index : next.in) {
        m_playlist.GetText(int(index), text);
        inTexts.Add(text);
      }
      orvelle::ListStep step = redo ? m_history.TakeToRedo() : m_history.TakeToUndo();
      for (auto index = step.in.rbegin(); index != step.in.rend(); ++index) m_playlist.DeleteString(int(*index));
      for (size_t i = 0; i < step.out.size(); ++i) {
        step.outTexts.Read(i, text);
        if (m_playlist.InsertString(int(step.out[i]), text.c_str()) < 0) {
          m_history.Forget();  // half taken: the list fits no step now
          m_historyChanges = Playlist().Changes();
          return orvelle::SystemFailure(ERROR_NOT_ENOUGH_MEMORY);
        }
      }
      FinishUndo(redo, orvelle::Reversed(std::move(step), std::move(inTexts)));
      then(Outcome::Success());
      return Outcome::Success();
    });
  }
  return orvelle::WithinMemory([&] {
    struct Before {
      orvelle::EntryBlocks entries;
      orvelle::EntryBlocks inTexts;
    };
    // The step leaves the history while the work runs, and comes back should it be cancelled.
    auto step = std::make_shared<orvelle::ListStep>(redo ? m_history.TakeToRedo() : m_history.TakeToUndo());
    m_undoUnderWay = UndoUnderWay{step, redo};
    auto after = std::make_shared<orvelle::EntryBlocks>();
    const size_t changes = Playlist().Changes();
    const Outcome started = m_longWork.Start<Before>(
        m_hWnd, {redo ? orvelle::kRedoingCaption : orvelle::kUndoingCaption, orvelle::kEntriesRead},
        [after, step](afx::WorkProgress& progress) {
          progress.Report(after->Count(), L"");
          Before before;
          before.entries = orvelle::ListBefore(*after, *step, before.inTexts);
          *after = {};
          return before;
        },
        [this, redo, then, changes](const Outcome& done, Before& before) -> Pieces {
          const std::shared_ptr<const orvelle::ListStep> taken = std::exchange(m_undoUnderWay, {})->step;
          Outcome outcome = Unchanged(done, changes);
          auto reversed = std::make_shared<orvelle::ListStep>();
          if (outcome) {
            outcome = orvelle::WithinMemory([&] {
              *reversed = orvelle::Reversed(*taken, std::move(before.inTexts));
              return Outcome::Success();
            });
          }
          if (!outcome) {
            m_history.Forget();
            then(outcome);
            return {};
          }
          std::vector<size_t> inTurn(before.entries.Count());
          std::iota(inTurn.begin(), inTurn.end(), size_t(0));
          auto filling = std::make_shared<orvelle::ListReordering>(m_playlist, std::move(before.entries),
                                                                   std::move(inTurn));
          return [this, filling, reversed, redo, then](size_t& done) {
            const bool more = filling->Continue(kUndoPieceTime);
            done = filling->PutIn();
            if (!more) {
              if (filling->Result()) {
                FinishUndo(redo, std::move(*reversed));
              } else {
                m_history.Forget();
                m_historyChanges = Playlist().Changes();
              }
              m_longWork.ThenAfterEnd([filling, then] { then(filling->Result()); });
            }
            return more;
          };
        },
        orvelle::LongWork::Sharing::kAlone, ReadBlocksInPieces(after));
    if (!started) PutBackCancelledUndo();
    return started;
  });
}

void COrvelleDlg::PutBackCancelledUndo() {
  if (!m_undoUnderWay) return;
  const UndoUnderWay underWay = *std::exchange(m_undoUnderWay, {});
  try {
    // Back on the side it came from, the other side as it was.
    if (underWay.redo) m_history.Undone(*underWay.step, Playlist().Bytes());
    else m_history.Redone(*underWay.step, Playlist().Bytes());
  } catch (const std::bad_alloc&) {
    m_history.Forget();
  }
}

void COrvelleDlg::UndoCommand(bool redo) {
  if (!CanUndo(redo)) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  const auto report = [](const Outcome& outcome) {
    if (!outcome) orvelle::ReportFailure(orvelle::kNotUndoneMessage + orvelle::ReasonText(outcome));
  };
  report(StartUndo(redo, report));
}

void COrvelleDlg::OnUndo() { UndoCommand(false); }

void COrvelleDlg::OnRedo() { UndoCommand(true); }

void COrvelleDlg::ShowUndoMenuState() {
  const HMENU menu = ::GetMenu(m_hWnd);
  if (!menu) return;
  const auto show = [&](UINT id, bool redo, const wchar_t* verb, const wchar_t* key) {
    const bool can = CanUndo(redo);
    std::wstring text = verb;
    if (can) text += L" " + NextStepName(redo);
    text += key;
    ::ModifyMenuW(menu, id, MF_BYCOMMAND | MF_STRING | (can ? MF_ENABLED : MF_GRAYED), id, text.c_str());
  };
  show(ID_EDIT_UNDO, false, L"&Undo", L"\tCtrl+Z");
  show(ID_EDIT_REDO, true, L"&Redo", L"\tCtrl+Y");
}
