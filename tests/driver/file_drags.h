// Files dragged onto a window of the program from another program through OLE's drag and
// drop, as Explorer drags them: the program's drop target hears of them while the mouse moves
// over it, not only once they are dropped (see drops.h for a drop alone).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace orvelle::e2e {

enum class DragEnd { kDropped, kCancelled };

// Drags the files (UTF-8 paths) from `from` to `to`, both in the target's client
// coordinates, moving the mouse in steps through the system's input (SendInput); `whileOver`
// runs with the files held at `to`; then they are dropped there, or the drag is cancelled as
// Esc cancels it. Gives the effect the target answered with (DROPEFFECT_NONE when it took
// nothing).
DWORD DragFilesOnto(HWND target, POINT from, POINT to, const std::vector<std::string>& paths,
                    DragEnd end, const std::function<void()>& whileOver = {});

}  // namespace orvelle::e2e
