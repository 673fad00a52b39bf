// The list's order: "Keep Sorted", and, in the user's own order, Move Up and Move Down (also
// Alt+Up and Alt+Down in the list), an entry dragged with the mouse, Sort and Shuffle; the
// List menu shows which can be given.
#include "orvelle_dlg.h"

#include <functional>
#include <new>
#include <optional>

#include "command_failures.h"
#include "user_messages.h"
#include "res/resource.h"
#include "window/list/order_setting.h"
#include "window/list/playlist_box.h"

namespace {

// The moves and orderings only a list in its own order takes, with at least one entry.
constexpr UINT kOwnOrderCommands[] = {ID_LIST_MOVE_UP, ID_LIST_MOVE_DOWN, ID_LIST_SORT,
                                      ID_LIST_SHUFFLE};

}  // namespace

// Hands the kept setting straight to the list instead of going through SetKeepsSorted, so no
// reordering starts and nothing is written back to the setting.
void COrvelleDlg::TakeKeptOrder() {
  m_playlist.SetKeepsSorted(orvelle::KeptSortedSetting());
  ShowListMenuState();
}

// The return value says whether the change could be started; what became of it comes through then,
// first the sorting and second the keeping of the choice. When no reordering is needed, then has
// already run before this returns, so a caller must not count on it coming later.
orvelle::Outcome COrvelleDlg::SetKeepsSorted(bool sorted, KeptSorted then) {
  const auto keep = [this, sorted, then] {
    m_playlist.SetKeepsSorted(sorted);
    ShowListMenuState();
    // The list has already switched when the choice is written. A failed write therefore does not
    // undo the switch; it reaches the caller only as the second outcome, beside a successful first
    // one.
    const DWORD failed = orvelle::KeepSortedSetting(sorted);
    then(orvelle::Outcome::Success(),
         failed == ERROR_SUCCESS ? orvelle::Outcome::Success() : orvelle::SystemFailure(failed));
  };
  if (sorted == m_playlist.KeepsSorted()) {
    then(orvelle::Outcome::Success(), orvelle::Outcome::Success());
    return orvelle::Outcome::Success();
  }
  // Turning sorting off moves no entry, and a list of none or one is in order already, so neither
  // needs long work.
  if (!sorted || m_playlist.GetCount() <= 1) {
    keep();
    return orvelle::Outcome::Success();
  }
  // Sorted first: should that fail, the list stays as it was, in its own order.
  return StartReordering(orvelle::NewOrder::kSorted, [keep, then](const orvelle::Outcome& outcome) {
    if (outcome) keep();
    else then(outcome, orvelle::Outcome::Success());
  }, orvelle::kKeepSortedStep, true);
}

void COrvelleDlg::ShowListMenuState() {
  const HMENU menu = ::GetMenu(m_hWnd);
  if (!menu) return;
  const bool sorted = m_playlist.KeepsSorted();
  ::CheckMenuItem(menu, ID_LIST_KEEP_SORTED, MF_BYCOMMAND | (sorted ? MF_CHECKED : MF_UNCHECKED));
  // With three entries in the user's own order all four commands are enabled; with Keep Sorted on,
  // or an empty list, all four are greyed. The selection plays no part: Move Up stays enabled on
  // the first entry, and MoveSelectedBy then does nothing.
  const bool ordering = !sorted && m_playlist.GetCount() > 0;
  for (UINT id : kOwnOrderCommands)
    ::EnableMenuItem(menu, id, MF_BYCOMMAND | (ordering ? MF_ENABLED : MF_GRAYED));
  ShowPlayerChoice(menu);
}

LRESULT COrvelleDlg::OnInitMenuPopup(WPARAM, LPARAM) {
  ShowListMenuState();
  ShowFileMenuState();
  ShowEditMenuState();
  ShowUndoMenuState();
  ShowRecentFiles();
  return 0;
}

void COrvelleDlg::OnKeepSorted() {
  const orvelle::Outcome started = SetKeepsSorted(
      !m_playlist.KeepsSorted(), [](const orvelle::Outcome& sorting, const orvelle::Outcome& kept) {
        // A failed sort comes with success as its second outcome, since no write was tried, so at
        // most one message shows.
        if (!sorting) ReportReorderingFailure(sorting);
        else if (!kept) orvelle::ReportFailure(orvelle::kChoiceNotKeptMessage + orvelle::ReasonText(kept));
      });
  ReportReorderingFailure(started);
}

void COrvelleDlg::ReportReorderingFailure(const orvelle::Outcome& outcome) {
  if (!outcome) orvelle::ReportFailure(orvelle::kOrderNotChangedMessage + orvelle::ReasonText(outcome));
}

void COrvelleDlg::MoveSelectedBy(int step) {
  const orvelle::PlaylistBox playlist = Playlist();
  const int selected = playlist.Selected();
  // LB_ERR is -1: without this check Move Down with nothing selected would work out place 0 and go
  // on.
  if (playlist.KeepsSorted() || selected == LB_ERR) return;
  const int to = selected + step;
  // At either end the move is dropped without a message: in a list of five, entry 4 moved down
  // would land on 5, which does not exist.
  if (to < 0 || to >= playlist.Count()) return;
  if (!MoveEntry(selected, to, step < 0 ? orvelle::kMoveUpStep : orvelle::kMoveDownStep)) throw std::bad_alloc();
}

void COrvelleDlg::OnMoveUp() { MoveSelectedBy(-1); }

void COrvelleDlg::OnMoveDown() { MoveSelectedBy(1); }

void COrvelleDlg::Reorder(orvelle::NewOrder order) {
  if (m_playlist.KeepsSorted() || m_playlist.GetCount() <= 1) return;
  // A failure to start and a failure during the work both end in the same function, which stays
  // silent on success and so can take either outcome unchecked. The last argument is false because
  // a single Sort leaves the list in the user's own order.
  ReportReorderingFailure(StartReordering(
      order, ReportReorderingFailure,
      order == orvelle::NewOrder::kSorted ? orvelle::kSortStep : orvelle::kShuffleStep, false));
}

void COrvelleDlg::OnSort() { Reorder(orvelle::NewOrder::kSorted); }

void COrvelleDlg::OnShuffle() { Reorder(orvelle::NewOrder::kShuffled); }

void COrvelleDlg::OnEntryDropped() {
  const orvelle::PlaylistBox playlist = Playlist();
  const std::optional<orvelle::EntryMove>& move = m_playlist.DroppedMove();
  if (playlist.KeepsSorted() || !move) return;
  if (!MoveEntry(move->from, move->to, orvelle::kMoveStep)) throw std::bad_alloc();
}
