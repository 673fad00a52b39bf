// What files and folders dropped on the window, or named on the command line, add.
#pragma once

#include <string>
#include <vector>

#include "playlist/m3u.h"

#include "platform/folder_walk.h"
#include "playlist/outcome.h"

namespace orvelle {

// A playlist file the drop named that could not be read, and why.
struct UnreadableFile {
  std::wstring path;
  Outcome outcome;
};

struct DropContents {
  std::vector<std::wstring> entries;  // in the order the paths came
  std::vector<UnreadableFile> unreadableFiles;
  std::vector<UnlistedFolder> unlistedFolders;
  std::vector<M3uTrack> tracks;  // what the M3U playlists' #EXTINF lines said of their entries
};

// Everything that dropping these full paths adds, read in one go: a folder gives the audio
// files in it and in every folder below (see WalkFolderTree); an M3U playlist its paths, as
// "Import *.m3u file" reads them; a text playlist its entries, as "Open mp3.txt" reads them;
// any other file itself, as "Browse for MP3" adds it. `progress`, when given, is told how many
// entries it has so far and the folder or playlist it reads next; when it answers false the
// reading stops there, with what it has.
DropContents ReadDropContents(const std::vector<std::wstring>& paths, const WalkProgress& progress = {});

}  // namespace orvelle
