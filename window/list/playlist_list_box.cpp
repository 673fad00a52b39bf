/*
 * Takes the list box's messages ahead of the control, passes most of them on, and keeps its own
 * record in step with the entries. Entries going in or out update a change count, a total of text
 * units, a longest length and the sideways extent; the program's own messages read the first three
 * back without walking the list. Mouse moves go to the drag first and to the cut-off tip
 * otherwise. Keys and finished drops reach the parent as WM_COMMAND notifications.
 */
#include "playlist_list_box.h"

#include <algorithm>
#include <string_view>

#include "framework/paint_dc.h"

using Map = MessageMap<CPlaylistListBox>;

const Map CPlaylistListBox::messageMap{
    Map::GetDlgCode<&CPlaylistListBox::OnGetDlgCode>(),
    Map::KeyDown<&CPlaylistListBox::OnKeyDown>(),
    Map::Message<WM_SYSKEYDOWN, &CPlaylistListBox::OnSysKeyDown>(),
    Map::Message<WM_LBUTTONDOWN, &CPlaylistListBox::OnLButtonDown>(),
    Map::Message<WM_LBUTTONUP, &CPlaylistListBox::OnLButtonUp>(),
    Map::Message<WM_CAPTURECHANGED, &CPlaylistListBox::OnCaptureChanged>(),
    Map::Message<WM_PAINT, &CPlaylistListBox::OnPaint>(),
    Map::LButtonDblClk<&CPlaylistListBox::OnLButtonDblClk>(),
    Map::Message<LB_ADDSTRING, &CPlaylistListBox::OnAddString>(),
    Map::Message<LB_INSERTSTRING, &CPlaylistListBox::OnInsertString>(),
    Map::Message<LB_DELETESTRING, &CPlaylistListBox::OnDeleteString>(),
    Map::Message<LB_RESETCONTENT, &CPlaylistListBox::OnResetContent>(),
    Map::Message<WM_SETFONT, &CPlaylistListBox::OnSetFont>(),
    Map::Message<WM_SETREDRAW, &CPlaylistListBox::OnSetRedraw>(),
    Map::Message<WM_MOUSEMOVE, &CPlaylistListBox::OnMouseMove>(),
    Map::Message<WM_MOUSELEAVE, &CPlaylistListBox::OnMouseLeave>(),
    Map::Message<WM_VSCROLL, &CPlaylistListBox::OnScroll>(),
    Map::Message<WM_HSCROLL, &CPlaylistListBox::OnScroll>(),
    Map::Message<WM_MOUSEWHEEL, &CPlaylistListBox::OnScroll>(),
    Map::Message<kLongestEntryMessage, &CPlaylistListBox::OnLongestEntry>(),
    Map::Message<kChangesMessage, &CPlaylistListBox::OnChanges>(),
    Map::Message<kTakeOutLastMessage, &CPlaylistListBox::OnTakeOutLast>(),
    Map::Message<kUnitsMessage, &CPlaylistListBox::OnUnits>(),
};

bool CPlaylistListBox::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return messageMap.Dispatch(*this, message, wParam, lParam, result);
}

UINT CPlaylistListBox::OnGetDlgCode(const MSG* message) {
  // The control's own answer is kept and only added to; message is null when the dialog manager
  // asks in general, not about one key.
  const UINT wanted = UINT(DefWindowProc(WM_GETDLGCODE, message ? message->wParam : 0,
                                         LPARAM(message)));
  const bool keyDown = message && message->message == WM_KEYDOWN;
  const bool enter = keyDown && message->wParam == VK_RETURN;
  const bool cancelDrag = keyDown && message->wParam == VK_ESCAPE && m_drag.Dragging();
  return enter || cancelDrag ? wanted | DLGC_WANTMESSAGE : wanted;
}

void CPlaylistListBox::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_ESCAPE && m_drag.Dragging()) {
    m_drag.Cancel();
  } else if (key == VK_DELETE) {
    Notify(kDeletePressed);
  } else if (key == VK_RETURN) {
    // The window hears of it as of a double click, and plays the entry the same way.
    if (GetCurSel() != LB_ERR) Notify(LBN_DBLCLK);
  } else {
    Default();
  }
}

LRESULT CPlaylistListBox::OnSysKeyDown(WPARAM wParam, LPARAM) {
  // A negative state means the key is down. WM_SYSKEYDOWN can also come without Alt, when no
  // window has the focus.
  const bool alt = ::GetKeyState(VK_MENU) < 0;
  if (alt && wParam == VK_UP) Notify(kMoveUpPressed);
  else if (alt && wParam == VK_DOWN) Notify(kMoveDownPressed);
  // Passed on all the same: the system hears that a key came with Alt, and letting Alt go
  // then opens no menu.
  return Default();
}

void CPlaylistListBox::Notify(WORD code) {
  ::SendMessageW(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), code),
                 LPARAM(m_hWnd));
}

void CPlaylistListBox::OnLButtonDblClk(UINT, POINT point) {
  BOOL outside = TRUE;
  // ItemFromPoint gives the nearest entry even for a point below the last one, so only the flag
  // tells a miss.
  ItemFromPoint(point, outside);
  if (!outside) Default();
}

LRESULT CPlaylistListBox::Added(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT index = DefWindowProc(message, wParam, lParam);
  // LB_ERR and LB_ERRSPACE are both negative: an entry that did not go in is not counted.
  if (index >= 0) ++m_changes;
  if (index >= 0 && lParam) {
    const std::wstring_view text = reinterpret_cast<const wchar_t*>(lParam);
    // An upper bound: deleting does not lower it. With entries of 40 and 12 units, it stays 40
    // after the longer one goes.
    m_longestEntry = std::max(m_longestEntry, text.size());
    m_units += text.size();
    m_extent.Added(text);
  }
  return index;
}

LRESULT CPlaylistListBox::OnAddString(WPARAM wParam, LPARAM lParam) {
  return Added(LB_ADDSTRING, wParam, lParam);
}

LRESULT CPlaylistListBox::OnInsertString(WPARAM wParam, LPARAM lParam) {
  return Added(LB_INSERTSTRING, wParam, lParam);
}

LRESULT CPlaylistListBox::OnDeleteString(WPARAM wParam, LPARAM lParam) {
  m_cutOffTip.Hide();
  // This and Going come before the deletion, while the index still names the entry that leaves.
  m_extent.Removing(int(wParam));
  Going(wParam);
  const LRESULT left = DefWindowProc(LB_DELETESTRING, wParam, lParam);
  if (left != LB_ERR) {
    ++m_changes;
    m_extent.Removed();
  }
  return left;
}

LRESULT CPlaylistListBox::OnResetContent(WPARAM wParam, LPARAM lParam) {
  m_cutOffTip.Hide();
  const LRESULT result = DefWindowProc(LB_RESETCONTENT, wParam, lParam);
  // Emptying counts as one change, however many entries went.
  ++m_changes;
  m_extent.Cleared();
  m_longestEntry = 0;
  m_units = 0;
  return result;
}

LRESULT CPlaylistListBox::OnSetFont(WPARAM wParam, LPARAM lParam) {
  m_cutOffTip.Hide();
  const LRESULT result = DefWindowProc(WM_SETFONT, wParam, lParam);
  m_extent.FontChanged();
  return result;
}

LRESULT CPlaylistListBox::OnSetRedraw(WPARAM wParam, LPARAM lParam) {
  // Set before drawing comes back, so that the list is drawn once with its scroll bar.
  if (wParam) m_extent.RedrawHeld(false);
  const LRESULT result = DefWindowProc(WM_SETREDRAW, wParam, lParam);
  if (!wParam) m_extent.RedrawHeld(true);
  return result;
}

LRESULT CPlaylistListBox::OnLongestEntry(WPARAM, LPARAM) { return LRESULT(m_longestEntry); }

LRESULT CPlaylistListBox::OnChanges(WPARAM, LPARAM) { return LRESULT(m_changes); }

LRESULT CPlaylistListBox::OnUnits(WPARAM, LPARAM) { return LRESULT(m_units); }

void CPlaylistListBox::Going(WPARAM index) {
  const LRESULT length = DefWindowProc(LB_GETTEXTLEN, index, 0);
  // A failed query gives LB_ERR and subtracts nothing; the minimum keeps the unsigned total from
  // wrapping below zero.
  if (length > 0) m_units -= std::min(m_units, size_t(length));
}

// Straight to the control: while the list is emptied, nothing is kept for the entries that go.
LRESULT CPlaylistListBox::OnTakeOutLast(WPARAM wParam, LPARAM) {
  m_cutOffTip.Hide();
  m_extent.Emptying();
  // Working from the end leaves the other indexes alone: with 5 entries and wParam 3, entries 4, 3
  // and 2 go, 2 are left and the answer is 3.
  LRESULT left = DefWindowProc(LB_GETCOUNT, 0, 0);
  for (WPARAM taken = 0; taken < wParam && left > 0; ++taken) {
    Going(WPARAM(left - 1));
    const LRESULT after = DefWindowProc(LB_DELETESTRING, WPARAM(left - 1), 0);
    if (after == LB_ERR) break;
    left = after;
    ++m_changes;
  }
  return left + 1;
}

namespace {

// The casts keep the sign: a captured mouse 5 pixels left of the list gives -5, not 65531.
POINT PointOf(LPARAM lParam) { return POINT{short(LOWORD(lParam)), short(HIWORD(lParam))}; }

}  // namespace

LRESULT CPlaylistListBox::OnMouseMove(WPARAM wParam, LPARAM lParam) {
  // While an entry is dragged, the list's own following of the mouse with its selection waits.
  if ((wParam & MK_LBUTTON) && m_drag.Moved(PointOf(lParam))) {
    m_cutOffTip.Hide();
    return 0;
  }
  m_cutOffTip.MouseMovedTo(PointOf(lParam));
  Default();
  return 0;
}

LRESULT CPlaylistListBox::OnLButtonDown(WPARAM, LPARAM lParam) {
  if (!m_keepsSorted) {
    BOOL outside = TRUE;
    const UINT index = ItemFromPoint(PointOf(lParam), outside);
    if (!outside) m_drag.Pressed(int(index), PointOf(lParam));
  }
  // The control still gets the press, so a plain click selects as usual.
  return Default();
}

LRESULT CPlaylistListBox::OnLButtonUp(WPARAM, LPARAM lParam) {
  // Asked before Default: there the control lets go of the capture, and OnCaptureChanged would
  // cancel a drag still under way.
  const std::optional<orvelle::EntryMove> move = m_drag.Released(PointOf(lParam));
  const LRESULT result = Default();
  if (move) {
    // Stored before Notify, which sends and waits: the parent can read DroppedMove while it
    // handles the notification.
    m_droppedMove = move;
    Notify(kEntryDropped);
  }
  return result;
}

LRESULT CPlaylistListBox::OnCaptureChanged(WPARAM, LPARAM) {
  if (m_drag.Dragging()) m_drag.Cancel();
  return Default();
}

// Painted into the painting's own context, the line over it.
LRESULT CPlaylistListBox::OnPaint(WPARAM wParam, LPARAM lParam) {
  // A device context in wParam is the caller's to paint into, so the control handles that message
  // alone.
  if (wParam || !m_drag.ShowsLine()) return Default();
  CPaintDC dc(this);
  // The control must be given this context: CPaintDC has already validated the update region, so a
  // BeginPaint of its own would find nothing to draw.
  DefWindowProc(WM_PAINT, WPARAM(dc.GetSafeHdc()), lParam);
  m_drag.PaintLine(dc.GetSafeHdc());
  return 0;
}

LRESULT CPlaylistListBox::OnMouseLeave(WPARAM, LPARAM) {
  m_cutOffTip.Hide();
  Default();
  return 0;
}

LRESULT CPlaylistListBox::OnScroll(WPARAM, LPARAM) {
  // Scrolling moves another entry under a resting mouse, so the tip would no longer match.
  m_cutOffTip.Hide();
  Default();
  return 0;
}
