// The files in a folder and in all the folders below it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playlist/outcome.h"

namespace orvelle {

// A folder whose contents could not be listed, and why.
struct UnlistedFolder {
  std::wstring path;
  Outcome outcome;
};

struct FolderTree {
  std::vector<std::wstring> files;       // full paths
  std::vector<UnlistedFolder> unlisted;  // in the order the walk came to them
};

// Takes a file's name, without its folder.
using FileNameFilter = std::function<bool(std::wstring_view name)>;
// Told before each folder is listed, and after every thousand or so names of a large folder,
// how many files the walk has taken so far and which folder it reads; false stops the walk
// there (what it found so far is what it gives).
using WalkProgress = std::function<bool(size_t filesTaken, const std::wstring& folder)>;

// The files of the folder and of every folder below it whose names `wanted` takes, as full
// paths in the ordinary form. The walk never goes into a name surrogate (a symbolic link, a
// junction, a mounted folder), so it never leaves the folder, nor into a folder it has been in
// already (known by its file id, or by its path where the file system gives none), so that a
// loop the file system makes some other way ends too, nor into a folder both hidden and system
// (the recycle bin, System Volume Information). Other reparse points
// (cloud files and folders, deduplicated files) are walked as any file or folder, by their
// names alone: no file is opened, so nothing is downloaded. A folder it cannot
// list goes into `unlisted` with the reason, and the walk goes on with the others; a folder
// listed only in part gives the files it did list as well. `progress`, when given, is told
// as the walk goes (see WalkProgress).
FolderTree WalkFolderTree(const std::wstring& folder, const FileNameFilter& wanted,
                          const WalkProgress& progress = {});

}  // namespace orvelle
