// CAboutBox: the program's name, version, makers and web site.
#pragma once

#include "framework/dialog.h"
#include "res/resource.h"
#include "win32/unique_handle.h"

class CAboutBox : public CDialog {
 public:
  CAboutBox() : CDialog(IDD_ABOUT) {}

 protected:
  // Shows the icon at the size that fits the box's DPI.
  BOOL OnInitDialog() override;

 private:
  afx::UniqueIcon m_icon;  // shown by the icon control while the box is open
};
