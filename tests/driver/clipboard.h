// The clipboard as another program on the desktop sees it: the test puts on it what Explorer
// or an editor puts there when the user copies, and reads back what Orvelle put there. The
// clipboard is the whole display's: tests that use it hold the desktop's lock.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvelle::e2e {

// Files copied as Explorer copies them: CF_HDROP, a DROPFILES block with wide paths (UTF-8
// here), each ending in a NUL and the list in one more.
void PutFilesOnClipboard(const std::vector<std::string>& paths);
// Text copied in an editor: CF_UNICODETEXT (UTF-8 here).
void PutTextOnClipboard(const std::string& text);
// Nothing on the clipboard at all.
void EmptyTheClipboard();

// The clipboard's text, or nothing when it holds none.
std::optional<std::string> ClipboardText();
// The files it holds as CF_HDROP, or nothing when it holds none; a block that is not wide
// fails the test, as Explorer would read its names wrong.
std::optional<std::vector<std::string>> ClipboardFiles();

}  // namespace orvelle::e2e
