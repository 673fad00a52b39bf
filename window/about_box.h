// CAboutBox: the program's name, version, makers and web site.
#pragma once

#include "framework/dialog.h"
#include "res/resource.h"

class CAboutBox : public CDialog {
 public:
  CAboutBox() : CDialog(IDD_ABOUT) {}
};
