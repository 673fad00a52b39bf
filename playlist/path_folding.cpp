// Paths folded name by name, as Windows folds them.
#include "path_folding.h"

#include <vector>

#include "ascii.h"

namespace orvelle {
namespace {

bool StartsWithDriveRoot(Utf16View path) {
  return path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' && IsSeparator(path[2]);
}
bool StartsWithDrive(Utf16View path) {
  return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}
bool StartsWithTwoSeparators(Utf16View path) {
  return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}
// "\\?\": Windows takes the rest literally.
bool IsLiteral(Utf16View path) { return StartsWithAscii(path, "\\\\?\\"); }

Utf16 DriveRoot(Utf16Unit letter) { return {letter, Utf16Unit(':'), Utf16Unit('\\')}; }

// Takes the next name out of rest, skipping the separators before it; empty at the end.
Utf16View NextName(Utf16View& rest) {
  size_t start = 0;
  while (start < rest.size() && IsSeparator(rest[start])) ++start;
  size_t end = start;
  while (end < rest.size() && !IsSeparator(rest[end])) ++end;
  const Utf16View name = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return name;
}

// Windows drops the dots and blanks a path ends with; a name of nothing else goes with them.
void DropTrailingDotsAndBlanks(std::vector<Utf16View>& names) {
  while (!names.empty() && !EqualsAscii(names.back(), "..")) {
    Utf16View& name = names.back();
    while (!name.empty() && (name.back() == '.' || IsBlank(name.back()))) name.remove_suffix(1);
    if (!name.empty()) return;
    names.pop_back();
  }
}

// "C:" or "\\server\share" of the playlist's own path, which a path beginning with a single
// separator is taken on.
Utf16 DriveOf(Utf16View m3uPath) {
  if (StartsWithDrive(m3uPath)) return Utf16(m3uPath.substr(0, 2));
  if (StartsWithTwoSeparators(m3uPath) && !IsLiteral(m3uPath)) {
    const Utf16 folded = FoldPath(m3uPath);
    size_t end = folded.find(Utf16Unit('\\'), 2);
    if (end != Utf16::npos) end = folded.find(Utf16Unit('\\'), end + 1);
    return folded.substr(0, end);
  }
  return {};
}

Utf16View FolderOf(Utf16View m3uPath) {
  size_t end = m3uPath.size();
  while (end > 0 && !IsSeparator(m3uPath[end - 1])) --end;
  return end == 0 ? Utf16View() : m3uPath.substr(0, end - 1);
}

Utf16 Joined(Utf16View folder, Utf16View path) {
  Utf16 joined(folder);
  if (!folder.empty()) joined += Utf16Unit('\\');
  joined += path;
  return joined;
}

}  // namespace

bool NeedsFolding(Utf16View path) {
  if (path.empty()) return false;
  const Utf16Unit last = path.back();
  if (last == '.' || IsBlank(last) || IsSeparator(last)) return true;
  if (path.size() > 2 && IsSeparator(path[0]) && IsSeparator(path[2])) return true;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '/') return true;
    if (path[i] != '\\' || i < 2) continue;
    const Utf16View rest = path.substr(i + 1);
    if (!rest.empty() && rest[0] == '\\') return true;
    if (StartsWithAscii(rest, ".\\") || StartsWithAscii(rest, "..\\")) return true;
  }
  return false;
}

Utf16 FoldPath(Utf16View path) {
  if (IsLiteral(path)) return Utf16(path);
  Utf16 root;  // "C:\", "\\", "C:", "\" or nothing
  std::vector<Utf16View> serverAndShare;
  Utf16View rest = path;
  if (StartsWithDriveRoot(path)) {
    root = DriveRoot(path[0]);
    rest.remove_prefix(3);
  } else if (StartsWithTwoSeparators(path)) {
    root = AsciiToUtf16("\\\\");
    rest.remove_prefix(2);
    for (int part = 0; part < 2; ++part) {
      const Utf16View name = NextName(rest);
      if (name.empty()) break;
      serverAndShare.push_back(name);
    }
  } else if (StartsWithDrive(path)) {
    root = path.substr(0, 2);
    rest.remove_prefix(2);
  } else if (!path.empty() && IsSeparator(path[0])) {
    root = AsciiToUtf16("\\");
  }

  std::vector<Utf16View> names;
  for (Utf16View name = NextName(rest); !name.empty(); name = NextName(rest)) {
    if (EqualsAscii(name, ".")) continue;
    if (EqualsAscii(name, "..")) {
      if (!names.empty() && !EqualsAscii(names.back(), "..")) {
        names.pop_back();
      } else if (root.empty()) {
        names.push_back(name);  // a relative path may climb out of where it starts
      }
      continue;
    }
    names.push_back(name);
  }
  DropTrailingDotsAndBlanks(names);
  if (names.empty()) DropTrailingDotsAndBlanks(serverAndShare);
  names.insert(names.begin(), serverAndShare.begin(), serverAndShare.end());

  Utf16 folded = root;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) folded += Utf16Unit('\\');
    folded += names[i];
  }
  return folded;
}

Utf16 ResolvedPath(Utf16View path, Utf16View m3uPath) {
  if (path.empty()) return {};
  if (StartsWithDriveRoot(path) || StartsWithTwoSeparators(path)) return FoldPath(path);
  if (IsSeparator(path[0])) return FoldPath(DriveOf(m3uPath) + Utf16(path));
  if (StartsWithDrive(path)) {
    // "D:x" is relative to D:'s current folder: the playlist's own folder on its own drive, and
    // the drive's root on any other.
    const Utf16View onDrive = path.substr(2);
    if (StartsWithDrive(m3uPath) && ToUpperAscii(m3uPath[0]) == ToUpperAscii(path[0])) {
      return FoldPath(Joined(FolderOf(m3uPath), onDrive));
    }
    return FoldPath(DriveRoot(path[0]) + Utf16(onDrive));
  }
  return FoldPath(Joined(FolderOf(m3uPath), path));
}

}  // namespace orvelle
