/*
 * Finds moved files and puts their new paths in the list, and plays the list from a chosen entry.
 * SearchMoved checks the entries and walks the folder without touching the list; ReplaceMoved then
 * changes the list and records the change in a ListStep. Both need the same entries, still
 * matching the list, because the search holds indexes into them.
 */
#include "list_commands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/file_names.h"
#include "platform/temporary_playlists.h"
#include "playlist/file_kinds.h"
#include "playlist/m3u_writer.h"
#include "playlist/player_command.h"

namespace orvelle {

MovedSearch SearchMoved(const std::vector<std::wstring>& entries, const std::wstring& folder,
                        const SearchProgress& going, const CheckCancelled& cancelled) {
  MovedSearch search;
  search.check = CheckEntries(entries, [&](size_t checked) {
    // After the last entry there is no next one to name, so the folder is named instead.
    return !going || going(checked, checked < entries.size() ? entries[checked] : folder);
  }, cancelled);
  // A check that was stopped also returns normally, so `going` is asked again before the walk
  // starts.
  if (search.check.missing.empty() || (going && !going(entries.size(), folder))) return search;
  search.tree = WalkFolderTree(
      folder, [](std::wstring_view name) { return KindOfFile(name) == FileKind::kAudio; },
      [&](size_t found, const std::wstring& where) {
        return !going || going(entries.size() + found, where);
      });
  return search;
}

MovedFiles ReplaceMoved(const PlaylistBox& playlist, const std::vector<std::wstring>& entries,
                        const MovedSearch& search, ListStep& step) {
  std::vector<std::wstring> missing;
  missing.reserve(search.check.missing.size());
  for (size_t index : search.check.missing) missing.push_back(entries[index]);
  MovedFiles moved = FindMovedFiles(missing, search.tree.files, UpperCaseFileName);
  if (!playlist.KeepsSorted()) {
    // In the list's own order a moved entry stays at its place.
    for (MovedFile& file : moved.found) {
      // `file.missing` is a place among the missing, not in the list: with missing entries 3 and
      // 8, place 1 means entry 8.
      const size_t index = search.check.missing[file.missing];
      step.out.push_back(index);
      step.outTexts.Add(entries[index]);
    }
    for (MovedFile& file : moved.found) playlist.Replace(int(search.check.missing[file.missing]), file.path);
    step.in = step.out;
    return moved;
  }
  // A sorted list may need the new path elsewhere, so the old entries leave together, while their
  // indexes still hold, and AddAll gives the new places.
  std::vector<size_t> replaced;
  std::vector<std::wstring> paths;
  for (MovedFile& file : moved.found) {
    replaced.push_back(search.check.missing[file.missing]);
    step.outTexts.Add(entries[replaced.back()]);
    paths.push_back(file.path);
  }
  playlist.RemoveAll(replaced);
  step.out = std::move(replaced);
  step.in = playlist.AddAll(std::move(paths));
  return moved;
}

PlayAllStart PlayAllFrom(const PlaylistBox& playlist, int first, PlayerChoice choice) {
  std::vector<std::wstring> entries = playlist.Entries();
  // Starting at 2, a b c d becomes c d a b; a `first` of zero, below it or past the end leaves the
  // order alone.
  if (first > 0 && size_t(first) < entries.size())
    std::rotate(entries.begin(), entries.begin() + first, entries.end());
  PlayAllStart start;
  std::wstring path;
  start.written = WriteTemporaryPlaylist(FormatM3u(entries), path);
  if (start.written) start.player = StartPlayer(path, choice);
  return start;
}

}  // namespace orvelle
