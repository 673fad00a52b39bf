// The main window at its monitor's scale: the banner is drawn for the size its control has,
// and a move to a monitor of another scale redraws everything for the new DPI.
#include "orvelle_dlg.h"

void COrvelleDlg::OnDrawBanner(const DRAWITEMSTRUCT& item) { m_banner.Draw(item.hDC, item.rcItem); }

// Only a window aware of each monitor's DPI is told (Windows 8.1 and later). The dialog
// manager then scales its font and controls (the default processing, after this).
void COrvelleDlg::OnDpiChanged(UINT dpi, const RECT& suggested) {
  m_titleBarIcons.ShowOn(m_hWnd, dpi);
  ::SetWindowPos(m_hWnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  ::RedrawWindow(m_hWnd, nullptr, nullptr,
                 RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  Default();
}
