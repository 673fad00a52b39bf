// One copy for many files: a copy started with paths while another copy's window takes them
// hands them to that window (WM_COPYDATA) and ends, so that Explorer's "Open with" on twenty
// playlists, which starts the program once per file, leaves one window with all of them. The
// copy whose window takes them holds a mutex for as long as it runs, and marks its window; a
// copy that OLE started does neither, and never takes paths.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "win32/unique_handle.h"

namespace orvelle {

// The WM_COPYDATA's dwData: full paths, each ended by a NUL.
inline constexpr ULONG_PTR kHandedPathsData = 0x4F52564C;  // "ORVL"

// Held by the copy that takes paths from the others, from its start to its end.
class PathTaker {
 public:
  // The mark, or none when another copy holds it already.
  static std::optional<PathTaker> Claim();
  // Marks the window that takes the paths; Unmark when it goes.
  static void Mark(HWND window);
  static void Unmark(HWND window);

 private:
  explicit PathTaker(afx::UniqueKernelHandle mutex) : mutex_(std::move(mutex)) {}
  afx::UniqueKernelHandle mutex_;
};

// Hands the full paths to the window of the copy that holds the mark, waiting a few seconds
// for it to show. False when there is no such copy (it ended meanwhile, or shows a message
// that takes no paths): this copy then opens them itself.
bool HandToTheRunningCopy(const std::vector<std::wstring>& paths);

// The paths in a WM_COPYDATA the window got, or none when it is not paths handed to it.
std::optional<std::vector<std::wstring>> HandedPaths(const COPYDATASTRUCT& data);

}  // namespace orvelle
