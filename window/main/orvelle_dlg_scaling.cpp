// The main window at its monitor's scale: the banner is drawn for the size its control has,
// and a move to a monitor of another scale redraws everything for the new DPI.
#include "orvelle_dlg.h"

void COrvelleDlg::OnDrawBanner(const DRAWITEMSTRUCT& item) { m_banner.Draw(item.hDC, item.rcItem); }

// Only a window aware of each monitor's DPI is told (Windows 8.1 and later). The dialog
// manager makes the fonts anew first (the default processing; it places no control and sizes
// nothing, see SetUpResizing); then the frame takes the suggested place and the controls go
// where the layout puts them at the new DPI, whatever size the frame had been given.
void COrvelleDlg::OnDpiChanged(UINT dpi, const RECT& suggested) {
  const LRESULT fontBefore = m_playlist.SendMessage(WM_GETFONT, 0, 0);
  Default();
  m_titleBarIcons.ShowOn(m_hWnd, dpi);
  ::SetWindowPos(m_hWnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  m_layout.Arrange();
  // A new font the dialog manager gave the list has been measured already (its WM_SETFONT);
  // otherwise the font scaled in place is: the entries are measured once, not twice (seconds
  // at a million entries).
  if (m_playlist.SendMessage(WM_GETFONT, 0, 0) == fontBefore) m_playlist.RefreshHorizontalExtent();
  ::RedrawWindow(m_hWnd, nullptr, nullptr,
                 RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}
