/*
 * Gathers what each path gives into one DropContents, in the order the paths came. Folders go
 * through WalkFolderTree, playlists through AddPlaylist with a reader for their kind, and other
 * paths are added as they stand. Folders and playlists that fail are listed beside the entries, so
 * the paths after them are still read.
 */
#include "drop_contents.h"

#include <windows.h>

#include <iterator>

#include "platform/full_path.h"
#include "platform/m3u_import.h"
#include "platform/text_playlist_file.h"
#include "playlist/file_kinds.h"

namespace orvelle {
namespace {

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(UnlimitedPath(path).c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a path that is not there
  // would pass for a folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsAudio(std::wstring_view name) { return KindOfFile(name) == FileKind::kAudio; }

template <class T>
void MoveAllTo(std::vector<T>& to, std::vector<T>&& from) {
  if (to.empty()) {
    to = std::move(from);
    return;
  }
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// A playlist file's entries, through the reader of its command.
template <class Read>
void AddPlaylist(const std::wstring& path, Read read, DropContents& contents) {
  std::vector<std::wstring> entries;
  const Outcome outcome = read(path, entries);
  // Entries read before a failure are dropped: a playlist adds its entries only when its reader
  // succeeds.
  if (outcome) MoveAllTo(contents.entries, std::move(entries));
  else contents.unreadableFiles.push_back({path, outcome});
}

}  // namespace

DropContents ReadDropContents(const std::vector<std::wstring>& paths, const WalkProgress& progress) {
  DropContents contents;
  // A walk counts from zero, so the entries already held are added: with 10 held and 5 found,
  // `progress` is told 15.
  const auto goOn = [&](size_t taken, const std::wstring& where) {
    return !progress || progress(contents.entries.size() + taken, where);
  };
  for (const std::wstring& path : paths) {
    if (!goOn(0, path)) break;
    // Asked before the kind, which goes by the name: a folder called "Live.mp3" must be walked,
    // not added as a file.
    if (IsFolder(path)) {
      FolderTree tree = WalkFolderTree(path, IsAudio, progress ? WalkProgress(goOn) : WalkProgress());
      MoveAllTo(contents.entries, std::move(tree.files));
      MoveAllTo(contents.unlistedFolders, std::move(tree.unlisted));
      continue;
    }
    switch (KindOfFile(path)) {
      case FileKind::kM3uPlaylist:
        AddPlaylist(path, [&](const std::wstring& playlist, std::vector<std::wstring>& entries) {
          std::vector<M3uTrack> tracks;
          const Outcome outcome = ImportM3uFileWithTracks(playlist, entries, tracks);
          MoveAllTo(contents.tracks, std::move(tracks));
          return outcome;
        }, contents);
        break;
      case FileKind::kTextPlaylist:
        AddPlaylist(path, ReadTextPlaylistFile, contents);
        break;
      case FileKind::kAudio:
      case FileKind::kOther:
        contents.entries.push_back(path);
        break;
    }
  }
  return contents;
}

}  // namespace orvelle
