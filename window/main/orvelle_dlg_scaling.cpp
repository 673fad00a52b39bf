// The main window at its monitor's scale: the banner is drawn for the size its control has,
// and a move to a monitor of another scale redraws everything for the new DPI.
#include "orvelle_dlg.h"

void COrvelleDlg::OnDrawBanner(const DRAWITEMSTRUCT& item) { m_banner.Draw(item.hDC, item.rcItem); }

// Only a window aware of each monitor's DPI is told (Windows 8.1 and later). The dialog
// manager scales its font and controls first (the default processing); then the frame takes
// the suggested place and the controls go where the layout puts them at the new DPI, whatever
// size the frame had been given.
void COrvelleDlg::OnDpiChanged(UINT dpi, const RECT& suggested) {
  Default();
  m_titleBarIcons.ShowOn(m_hWnd, dpi);
  ::SetWindowPos(m_hWnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  m_layout.Arrange();
  // The list's font may have been made anew for the new DPI: its entries are measured again.
  m_playlist.RefreshHorizontalExtent();
  ::RedrawWindow(m_hWnd, nullptr, nullptr,
                 RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}
