// Relative paths from a playlist's folder, name by name.
#include "relative_paths.h"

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

bool SameVolume(const FullPath& a, const FullPath& b, const SameName& sameName) {
  if (a.unc != b.unc) return false;
  if (!a.unc) return ToUpperAscii(a.drive[0]) == ToUpperAscii(b.drive[0]);
  return sameName(a.server, b.server) && sameName(a.share, b.share);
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
  const SameName& sameName = sameName_;
  FullPath from;
  from.full = true;
  from.unc = unc_;
  from.drive = drive_;
  from.server = server_;
  from.share = share_;
  const Utf16 foldedEntry = NeedsFolding(entry) ? FoldPath(entry) : Utf16();
  const FullPath to = PartsOf(foldedEntry.empty() ? entry : Utf16View(foldedEntry));
  if (!to.full || !SameVolume(to, from, sameName)) return Utf16(entry);
  const std::vector<Utf16View>& folder = folder_;

  size_t common = 0;
  while (common < folder.size() && common < to.names.size() &&
         sameName(folder[common], to.names[common])) {
    ++common;
  }
  if (common == to.names.size()) return Utf16(entry);  // the folder itself, or one above it

  Utf16 relative;
  for (size_t up = common; up < folder.size(); ++up) relative += AsciiToUtf16("..\\");
  for (size_t i = common; i < to.names.size(); ++i) {
    if (i > common) relative += Utf16Unit('\\');
    relative += to.names[i];
  }
  if (ReadsAsUrlOrDrive(relative)) return Utf16(entry);
  if (NeedsDotBefore(relative)) relative.insert(0, AsciiToUtf16(".\\"));
  return relative;
}

}  // namespace orvelle
