// Paths folded name by name, as Windows folds them.
#include "path_folding.h"

#include <vector>

#include "ascii.h"

namespace orvelle {
namespace {

bool StartsWithDriveRoot(std::string_view path) {
  return path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' && IsSeparator(path[2]);
}
bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}
bool StartsWithTwoSeparators(std::string_view path) {
  return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// Takes the next name out of rest, skipping the separators before it; empty at the end.
std::string_view NextName(std::string_view& rest) {
  size_t start = 0;
  while (start < rest.size() && IsSeparator(rest[start])) ++start;
  size_t end = start;
  while (end < rest.size() && !IsSeparator(rest[end])) ++end;
  const std::string_view name = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return name;
}

// Windows drops the dots and blanks a path ends with; a name of nothing else goes with them.
void DropTrailingDotsAndBlanks(std::vector<std::string_view>& names) {
  while (!names.empty() && names.back() != "..") {
    const size_t kept = names.back().find_last_not_of(". \t");
    if (kept != std::string_view::npos) {
      names.back() = names.back().substr(0, kept + 1);
      return;
    }
    names.pop_back();
  }
}

// "C:" or "\\server\share" of the playlist's own path, which a path beginning with a single
// separator is taken on.
std::string DriveOf(std::string_view m3uPath) {
  if (StartsWithDrive(m3uPath)) return std::string(m3uPath.substr(0, 2));
  if (StartsWithTwoSeparators(m3uPath) && m3uPath.substr(0, 4) != "\\\\?\\") {
    const std::string folded = FoldPath(m3uPath);
    size_t end = folded.find('\\', 2);
    if (end != std::string::npos) end = folded.find('\\', end + 1);
    return folded.substr(0, end);
  }
  return {};
}

std::string_view FolderOf(std::string_view m3uPath) {
  const size_t end = m3uPath.find_last_of("\\/");
  return end == std::string_view::npos ? std::string_view() : m3uPath.substr(0, end);
}

std::string Joined(std::string_view folder, std::string_view path) {
  if (folder.empty()) return std::string(path);
  return std::string(folder) + "\\" + std::string(path);
}

}  // namespace

std::string FoldPath(std::string_view path) {
  if (path.substr(0, 4) == "\\\\?\\") return std::string(path);  // Windows takes these literally
  std::string root;  // "C:\", "\\", "C:", "\" or nothing
  std::vector<std::string_view> serverAndShare;
  std::string_view rest = path;
  if (StartsWithDriveRoot(path)) {
    root = std::string{path[0], ':', '\\'};
    rest.remove_prefix(3);
  } else if (StartsWithTwoSeparators(path)) {
    root = "\\\\";
    rest.remove_prefix(2);
    for (int part = 0; part < 2; ++part) {
      const std::string_view name = NextName(rest);
      if (name.empty()) break;
      serverAndShare.push_back(name);
    }
  } else if (StartsWithDrive(path)) {
    root = path.substr(0, 2);
    rest.remove_prefix(2);
  } else if (!path.empty() && IsSeparator(path[0])) {
    root = "\\";
  }

  std::vector<std::string_view> names;
  for (std::string_view name = NextName(rest); !name.empty(); name = NextName(rest)) {
    if (name == ".") continue;
    if (name == "..") {
      if (!names.empty() && names.back() != "..") {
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

  std::string folded = root;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) folded += '\\';
    folded += names[i];
  }
  return folded;
}

std::string ResolvedPath(std::string_view path, std::string_view m3uPath) {
  if (path.empty()) return {};
  if (StartsWithDriveRoot(path) || StartsWithTwoSeparators(path)) return FoldPath(path);
  if (IsSeparator(path[0])) return FoldPath(DriveOf(m3uPath) + std::string(path));
  if (StartsWithDrive(path)) {
    // "D:x" is relative to D:'s current folder: the playlist's own folder on its own drive, and
    // the drive's root on any other.
    const std::string_view onDrive = path.substr(2);
    if (StartsWithDrive(m3uPath) && ToUpperAscii(m3uPath[0]) == ToUpperAscii(path[0])) {
      return FoldPath(Joined(FolderOf(m3uPath), onDrive));
    }
    return FoldPath(std::string{path[0], ':', '\\'} + std::string(onDrive));
  }
  return FoldPath(Joined(FolderOf(m3uPath), path));
}

}  // namespace orvelle
