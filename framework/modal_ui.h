// Whether the program is waiting on a message box or a file dialog of its own. Their message
// loops still hand calls from automation clients to the window's thread; an object that would
// change what such a box or dialog is about refuses them meanwhile.
#pragma once

namespace afx {

// Counts as open from its making to its end; AfxMessageBox and CFileDialog::DoModal hold one.
class ModalUiScope {
 public:
  ModalUiScope();
  ~ModalUiScope();
  ModalUiScope(const ModalUiScope&) = delete;
  ModalUiScope& operator=(const ModalUiScope&) = delete;
};

bool ModalUiOpen();

}  // namespace afx
