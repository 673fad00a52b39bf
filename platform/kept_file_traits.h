// What a file saved over another keeps of the old one: what the user or the system gave the old
// file (who may read and change it, hidden, system, read-only, its creation time) rather than
// what a new file gets.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace orvelle {

struct KeptTraits {
  DWORD attributes = 0;
  FILETIME created{};
  std::shared_ptr<void> security;  // the old file's DACL, as LocalAlloc'd by the system; may be none
  bool protectedDacl = false;      // whether it inherits nothing from its folder
};

// None when there is no file at the path.
std::optional<KeptTraits> KeptTraitsOf(const std::wstring& path);

// Gives the new file at `path` the old one's permissions, creation time and attributes but
// read-only (a read-only file could not be taken away again if it is not put in place). What
// the file system refuses is left as a new file has it.
void GiveTraits(const std::wstring& path, const KeptTraits& kept);
// Read-only, once the new file is in place, when the old one was.
void GiveReadOnly(const std::wstring& path, const KeptTraits& kept);

}  // namespace orvelle
