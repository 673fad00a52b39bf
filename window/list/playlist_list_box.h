// CPlaylistListBox: the main window's list, which takes keys and double clicks as a playlist
// does. Its styles stay as the resource gives them; it subclasses the control instead.
#pragma once

#include "framework/cut_off_tip.h"
#include "framework/list_box.h"
#include "framework/message_map.h"
#include "framework/horizontal_extent.h"
#include "entry_drag.h"

#include <optional>
#include <utility>

// Sent to the list: the length in UTF-16 units that no entry it holds is longer than, or 0
// when it keeps no count (a list that is not a CPlaylistListBox does not answer).
inline constexpr UINT kLongestEntryMessage = WM_APP + 70;
// Sent to the list: how many times entries went in or out since it was made, for work that
// reads the list and comes back later to know whether it is still as it was (a list that is
// not a CPlaylistListBox answers 0).
inline constexpr UINT kChangesMessage = WM_APP + 71;
// Sent to the list while it is emptied so: takes out its last wParam entries in one message
// (a message each would cost several times what deleting costs), and gives how many are left,
// plus one (0 from a list that is not a CPlaylistListBox: it took out none).
inline constexpr UINT kTakeOutLastMessage = WM_APP + 73;
// Sent to the list: how many UTF-16 units its entries hold together (0 from a list that is
// not a CPlaylistListBox), for what is kept beside it to be measured against it.
inline constexpr UINT kUnitsMessage = WM_APP + 74;

class CPlaylistListBox : public CListBox {
 public:
  // What the list tells its parent, as a WM_COMMAND with its id, besides the list box's own
  // notifications: the Delete key was pressed on it.
  static constexpr WORD kDeletePressed = 0x0100;
  // Alt+Up or Alt+Down was pressed on it: the selected entry is to move by one.
  static constexpr WORD kMoveUpPressed = 0x0101;
  static constexpr WORD kMoveDownPressed = 0x0102;
  // An entry was dragged with the mouse to another place (see DroppedMove).
  static constexpr WORD kEntryDropped = 0x0103;

  // Whether the list keeps itself sorted, or keeps the user's own order (see PlaylistBox).
  bool KeepsSorted() const { return m_keepsSorted; }
  void SetKeepsSorted(bool keepsSorted) { m_keepsSorted = keepsSorted; }
  // Where the entry last dragged was dropped, for its kEntryDropped.
  const std::optional<orvelle::EntryMove>& DroppedMove() const { return m_droppedMove; }

  // Files dragged from Explorer are over the list at the point (in its client coordinates):
  // in its own order, a line shows where they would go, until they leave.
  void ShowFilesOver(POINT point) {
    if (!m_keepsSorted) m_drag.FilesOver(point);
  }
  void HideFilesOver() { m_drag.FilesLeft(); }

  // The list's font has changed (a new DPI brings one): the entries are measured again. A new
  // font set with WM_SETFONT does this by itself.
  void RefreshHorizontalExtent() { m_extent.FontChanged(); }
  // What the tip over a cut-off entry shows beside its path (see CutOffTip::SetAddition).
  void SetTipAddition(afx::CutOffTip::Addition addition) { m_cutOffTip.SetAddition(std::move(addition)); }

 protected:
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  // The list takes Enter itself, which the dialog manager would take for the default button,
  // and Esc while an entry is dragged, which would be the window's Cancel.
  UINT OnGetDlgCode(const MSG* message);
  // Delete is told to the parent (kDeletePressed); Enter on the selected entry is the
  // keyboard's double click, and with nothing selected it does nothing.
  void OnKeyDown(UINT key, UINT repeats, UINT flags);
  // Alt+Up and Alt+Down are told to the parent (kMoveUpPressed, kMoveDownPressed).
  LRESULT OnSysKeyDown(WPARAM wParam, LPARAM lParam);
  // In the list's own order, an entry dragged with the mouse (see EntryDrag); its drop is told
  // to the parent (kEntryDropped). Esc, or a drop outside the list, leaves it where it was.
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaint(WPARAM wParam, LPARAM lParam);
  // A double click on no entry is no double click: the window plays only the entry clicked.
  void OnLButtonDblClk(UINT flags, POINT point);

  // Whatever puts entries in or takes them out, the list scrolls sideways as far as its
  // widest entry needs (see HorizontalExtent).
  LRESULT OnAddString(WPARAM wParam, LPARAM lParam);
  LRESULT OnInsertString(WPARAM wParam, LPARAM lParam);
  LRESULT OnDeleteString(WPARAM wParam, LPARAM lParam);
  LRESULT OnResetContent(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetRedraw(WPARAM wParam, LPARAM lParam);
  // The mouse on an entry the list's edge cuts off shows its whole text (see CutOffTip).
  LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  LRESULT OnScroll(WPARAM wParam, LPARAM lParam);
  LRESULT OnLongestEntry(WPARAM wParam, LPARAM lParam);
  LRESULT OnChanges(WPARAM wParam, LPARAM lParam);
  LRESULT OnTakeOutLast(WPARAM wParam, LPARAM lParam);
  LRESULT OnUnits(WPARAM wParam, LPARAM lParam);

 private:
  // Tells the parent, as a control tells its dialog.
  void Notify(WORD code);
  LRESULT Added(UINT message, WPARAM wParam, LPARAM lParam);
  // The entry at the index is about to go: its units are no longer counted.
  void Going(WPARAM index);

  afx::HorizontalExtent m_extent{*this};
  size_t m_longestEntry = 0;  // since the list was last empty
  size_t m_changes = 0;
  size_t m_units = 0;
  bool m_keepsSorted = true;
  orvelle::EntryDrag m_drag{*this};
  std::optional<orvelle::EntryMove> m_droppedMove;
  afx::CutOffTip m_cutOffTip{*this};

  static const MessageMap<CPlaylistListBox> messageMap;
};
