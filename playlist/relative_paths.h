// Paths written relative to the playlist that names them: the inverse of ResolvedPath.
#pragma once

#include <functional>
#include <vector>

#include "utf16.h"

namespace orvelle {

// Whether two names of files or folders name the same one. The file system decides that, not
// the core: Windows compares names ordinally, ignoring case (the platform gives the rule).
using SameName = std::function<bool(Utf16View a, Utf16View b)>;

// How the playlist at m3uPath (its full Windows path) names the entry: from the playlist's
// folder ("a.mp3", "Live\a.mp3", "..\Other\a.mp3") when the entry is a full path on the same
// volume (the same drive, or the same server and share); otherwise, or when no relative path
// would read back as it (see ParseM3u), the entry as it stands. Folder names are compared with
// sameName. ResolvedPath(RelativeEntry(entry, m3uPath, sameName), m3uPath) names the same file
// as the entry.
Utf16 RelativeEntry(Utf16View entry, Utf16View m3uPath, const SameName& sameName);

// RelativeEntry for many entries of one playlist, whose path is taken apart once.
class RelativeEntries {
 public:
  RelativeEntries(Utf16View m3uPath, SameName sameName);
  RelativeEntries(const RelativeEntries&) = delete;
  RelativeEntries& operator=(const RelativeEntries&) = delete;
  Utf16 operator()(Utf16View entry) const;

 private:
  Utf16 playlist_;  // folded
  SameName sameName_;
  bool full_ = false;  // whether the playlist has a full path, with a folder
  // Its volume ("C:", or the server and the share) and its folder's names, in playlist_.
  bool unc_ = false;
  Utf16View drive_, server_, share_;
  std::vector<Utf16View> folder_;
};

}  // namespace orvelle
