/*
 * Works out a volume's root from the characters of the path alone. Fewer than two leading
 * separators leave only a drive to look for; two lead to a share, or to a long form whose prefix
 * is cut off before the same helpers run. The root is built anew, so its separators are
 * backslashes.
 */
#include "volume_roots.h"

#include "ascii.h"
#include "path_folding.h"

namespace orvelle {
namespace {

bool StartsWithSeparators(Utf16View path, size_t count) {
  if (path.size() < count) return false;
  for (size_t i = 0; i < count; ++i)
    if (!IsSeparator(path[i])) return false;
  return true;
}

// "X:\" when the path begins with a drive and its root.
Utf16 DriveRoot(Utf16View path) {
  if (path.size() < 3 || !IsAsciiLetter(path[0]) || path[1] != ':' || !IsSeparator(path[2]))
    return {};
  return Utf16{path[0], Utf16Unit(':'), Utf16Unit('\\')};
}

// "\\server\share\" from "server\share..." (what follows the two leading separators).
Utf16 ShareRoot(Utf16View rest) {
  size_t server = 0;
  while (server < rest.size() && !IsSeparator(rest[server])) ++server;
  if (server == 0 || server == rest.size()) return {};
  const size_t shareBegins = server + 1;
  size_t share = shareBegins;
  while (share < rest.size() && !IsSeparator(rest[share])) ++share;
  // "server\" and "server\\x" stop here, their share being empty; "server\share" passes without a
  // closing separator.
  if (share == shareBegins) return {};
  Utf16 root(2, Utf16Unit('\\'));
  root.append(rest.substr(0, server));
  root.push_back('\\');
  root.append(rest.substr(shareBegins, share - shareBegins));
  root.push_back('\\');
  return root;
}

}  // namespace

Utf16 VolumeRoot(Utf16View path) {
  if (!StartsWithSeparators(path, 2)) return DriveRoot(path);
  const Utf16View rest = path.substr(2);
  if (rest.size() >= 2 && (rest[0] == '?' || rest[0] == '.') && IsSeparator(rest[1])) {
    const Utf16View longForm = rest.substr(2);
    if (longForm.size() > 3 && EqualsAsciiIgnoringCase(longForm.substr(0, 3), "UNC") &&
        IsSeparator(longForm[3]))
      return ShareRoot(longForm.substr(4));
    // A device such as "\\.\COM1" gets here as "COM1" and gives an empty root, having no colon
    // second.
    return DriveRoot(longForm);
  }
  return ShareRoot(rest);
}

}  // namespace orvelle
