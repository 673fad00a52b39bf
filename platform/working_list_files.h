// Where Orvelle keeps the working list of each copy, and the last list, between starts: in
// %LOCALAPPDATA%\Orvelle. Each copy writes its own working list; while it runs it holds a
// file of its own open beside it, which goes when the copy ends however it ends, so another
// copy can tell a live copy's list from one left by a copy that did not end normally.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playlist/outcome.h"
#include "win32/unique_handle.h"

namespace orvelle {

class WorkingListFiles {
 public:
  WorkingListFiles() = default;
  WorkingListFiles(const WorkingListFiles&) = delete;
  WorkingListFiles& operator=(const WorkingListFiles&) = delete;

  // Claims this copy's own working list; the failure when the folder cannot be made.
  Outcome Claim();
  bool Claimed() const { return bool(live_); }
  // Makes this copy's working list hold the bytes, whole (see ReplaceFileContents). Any
  // thread may call it, one at a time.
  Outcome Write(std::string_view bytes) const;
  // Takes the list another copy left as this copy's own working list, as it stands.
  Outcome Adopt(const std::wstring& left);
  // A normal end: the working list becomes the last list (unless `asLast` is false: an empty
  // list never takes the place of the one before), and the claim ends.
  Outcome EndNormally(bool asLast);

 private:
  std::wstring path_;
  afx::UniqueFile live_;
};

// The folder of the working lists and the last list (%LOCALAPPDATA%\Orvelle), whether it is
// there or not; empty when the system names no such folder.
std::wstring WorkingListsFolder();
// The working lists that copies left without a normal end, the newest first.
std::vector<std::wstring> LeftWorkingLists();
// Puts one aside as the last list, in the place of the one before.
Outcome PutAsideAsLast(const std::wstring& left);
// Removes one that holds nothing to bring back.
void RemoveLeft(const std::wstring& left);
// The last list's file, when there is one.
std::optional<std::wstring> LastListFile();

}  // namespace orvelle
