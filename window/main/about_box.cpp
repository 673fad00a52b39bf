/*
 * Loads the icon once the box's window exists, because its size depends on that window's DPI.
 */
#include "about_box.h"

#include "framework/dpi.h"
#include "window/look/title_bar_icons.h"

BOOL CAboutBox::OnInitDialog() {
  CDialog::OnInitDialog();
  m_icon = orvelle::AppIconForDpi(afx::DpiOfWindow(m_hWnd));
  if (m_icon) ::SendDlgItemMessageW(m_hWnd, IDC_ABOUT_ICON, STM_SETICON, WPARAM(m_icon.Get()), 0);
  return TRUE;
}
