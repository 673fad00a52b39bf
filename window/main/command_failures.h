// What the window's commands do alike when they fail: run out of memory without ending the
// program, say so in a message box, and say why a dialog they open could not be shown.
#pragma once

#include <string>

#include "platform/system_error.h"
#include "platform/within_memory.h"
#include "user_messages.h"

namespace orvelle {

// The message, with the warning's icon.
void ReportFailure(const std::wstring& message);

// Runs the command's dialog (CFileDialog, CFolderPickerDialog): true when the user chose; when
// the dialog could not be shown, says why, as the user's cancel would not.
template <class Dialog>
bool UserChose(Dialog& dialog) {
  const INT_PTR answer = dialog.DoModal();
  if (answer == -1) ReportFailure(DialogNotOpenedMessage(ResultFailure(dialog.GetFailure())));
  return answer == IDOK;
}

}  // namespace orvelle
