// Relative paths from a playlist's folder, name by name.
#include "relative_paths.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ascii.h"
#include "path_folding.h"

namespace orvelle {
namespace {

// A folded full path taken apart: its volume ("C:", or the server and the share) and the
// names after it.
struct FullPath {
  bool full = false;
  bool unc = false;
  Utf16View drive;  // "C:" of a path on a drive
  Utf16View server;
  Utf16View share;
  std::vector<Utf16View> names;
};

std::vector<Utf16View> NamesOf(Utf16View rest) {
  std::vector<Utf16View> names;
  while (!rest.empty()) {
    const size_t end = rest.find(Utf16Unit('\\'));
    names.push_back(rest.substr(0, end));
    if (end == Utf16View::npos) break;
    rest.remove_prefix(end + 1);
  }
  return names;
}

// Of a path FoldPath gave: "C:\..." or "\\server\share\...", never "\\?\".
FullPath PartsOf(Utf16View folded) {
  FullPath path;
  if (folded.size() >= 3 && IsAsciiLetter(folded[0]) && folded[1] == ':' && folded[2] == '\\') {
    path.full = true;
    path.drive = folded.substr(0, 2);
    path.names = NamesOf(folded.substr(3));
    return path;
  }
  if (folded.size() >= 2 && folded[0] == '\\' && folded[1] == '\\' &&
      !StartsWithAscii(folded, "\\\\?\\") && !StartsWithAscii(folded, "\\\\.\\")) {
    std::vector<Utf16View> names = NamesOf(folded.substr(2));
    if (names.size() < 2 || names[0].empty() || names[1].empty()) return path;
    path.full = path.unc = true;
    path.server = names[0];
    path.share = names[1];
    path.names.assign(names.begin() + 2, names.end());
  }
  return path;
}

// Whether the reader would take the relative text for a URL or for "D:x": a colon in its
// first name.
bool ReadsAsUrlOrDrive(const Utf16& relative) {
  const size_t firstEnd = relative.find(Utf16Unit('\\'));
  return Utf16View(relative).substr(0, firstEnd).find(Utf16Unit(':')) != Utf16View::npos;
}

// Whether the reader would take the relative text for something else it can be kept from
// with ".\" before it: a directive ('#'), blanks it trims, or a URL reference to decode (a
// '%' in a path without a backslash).
bool NeedsDotBefore(const Utf16& relative) {
  return relative[0] == '#' || IsBlank(relative[0]) ||
         (relative.find(Utf16Unit('\\')) == Utf16::npos &&
          relative.find(Utf16Unit('%')) != Utf16::npos);
}

}  // namespace

Utf16 RelativeEntry(Utf16View entry, Utf16View m3uPath, const SameName& sameName) {
  return RelativeEntries(m3uPath, sameName)(entry);
}

RelativeEntries::RelativeEntries(Utf16View m3uPath, SameName sameName)
    : playlist_(FoldPath(m3uPath)), sameName_(std::move(sameName)) {
  FullPath from = PartsOf(playlist_);
  if (!from.full || from.names.empty()) return;
  from.names.pop_back();  // the playlist's own name: what is left is its folder
  full_ = true;
  unc_ = from.unc;
  drive_ = from.drive;
  server_ = from.server;
  share_ = from.share;
  folder_ = std::move(from.names);
}

Utf16 RelativeEntries::operator()(Utf16View entry) const {
  if (!full_) return Utf16(entry);
  const Utf16 folded = NeedsFolding(entry) ? FoldPath(entry) : Utf16();
  const Utf16View path = folded.empty() ? entry : Utf16View(folded);
  // The volume, then the names after it one by one, with no copy of them: most entries share
  // all or most of the playlist's folder.
  size_t at = 0;
  if (!unc_) {
    if (path.size() < 3 || !IsAsciiLetter(path[0]) || path[1] != ':' || path[2] != '\\' ||
        ToUpperAscii(path[0]) != ToUpperAscii(drive_[0]))
      return Utf16(entry);
    at = 3;
  } else {
    if (path.size() < 2 || path[0] != '\\' || path[1] != '\\' || StartsWithAscii(path, "\\\\?\\") ||
        StartsWithAscii(path, "\\\\.\\"))
      return Utf16(entry);
    at = 2;
    for (Utf16View name : {server_, share_}) {
      const size_t end = std::min(path.find(Utf16Unit('\\'), at), path.size());
      if (!sameName_(path.substr(at, end - at), name) || end == path.size()) return Utf16(entry);
      at = end + 1;
    }
  }
  size_t common = 0;
  for (; common < folder_.size(); ++common) {
    const size_t end = path.find(Utf16Unit('\\'), at);
    if (end == Utf16View::npos) break;  // the last name is the file's, never a folder's
    if (!sameName_(path.substr(at, end - at), folder_[common])) break;
    at = end + 1;
  }
  // The folder itself, or one above it: a folder is no track.
  if (at >= path.size() || (common < folder_.size() && sameName_(path.substr(at), folder_[common])))
    return Utf16(entry);

  static const Utf16 kUp = AsciiToUtf16("..\\");
  Utf16 relative;
  relative.reserve((folder_.size() - common) * kUp.size() + path.size() - at + 2);
  for (size_t up = common; up < folder_.size(); ++up) relative += kUp;
  relative += path.substr(at);
  if (ReadsAsUrlOrDrive(relative)) return Utf16(entry);
  if (NeedsDotBefore(relative)) relative.insert(0, AsciiToUtf16(".\\"));
  return relative;
}

}  // namespace orvelle
