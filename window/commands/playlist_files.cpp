// The playlist's file commands over the list: the whole file read or written in one go.
#include "playlist_files.h"

#include <vector>

#include "platform/address_space.h"
#include "platform/file_io.h"
#include "platform/system_error.h"
#include "platform/file_names.h"
#include "platform/full_path.h"
#include "platform/m3u_import.h"
#include "platform/text_playlist_file.h"
#include "playlist/m3u_writer.h"
#include "playlist/memory_estimate.h"
#include "window/list/list_insertion.h"

namespace orvelle {

namespace {

// How often reading tells how far it has come.
constexpr size_t kReportEvery = 16384;

// A file of more entries than the list and their ordering could ever hold is told at once,
// before the ordering spends minutes on what could not be kept.
Outcome RoomToList(size_t entries, size_t units) {
  return LeastBytesToList(entries, units) > FreeAddressSpace() ? SystemFailure(ERROR_NOT_ENOUGH_MEMORY)
                                                               : Outcome::Success();
}

}  // namespace

EntriesRead ReadTextPlaylistInOrder(const std::wstring& path, const ListOrdering& ordering,
                                    const ReadProgress& reading) {
  EntriesRead read;
  EntryBlocks entries;
  // The file's bytes go before the entries are ordered.
  read.outcome = ReadTextPlaylistEntries(path, [&](std::wstring_view entry) {
    entries.Add(entry);
    if (entries.Count() % kReportEvery == 0) reading(entries.Count());
  });
  reading(entries.Count());
  if (read.outcome) read.outcome = RoomToList(entries.Count(), entries.Units());
  if (read.outcome) read.sorted = InListOrder(ordering, std::move(entries));
  return read;
}

namespace {

Outcome PutIn(const PlaylistBox& playlist, EntriesRead read) {
  if (!read.outcome) return read.outcome;
  const std::unique_ptr<ListFilling> filling = playlist.Filling(std::move(read.sorted));
  filling->RunToEnd();
  return filling->Result();
}

}  // namespace

Outcome OpenTextPlaylist(const PlaylistBox& playlist, const std::wstring& path) {
  return PutIn(playlist, ReadTextPlaylistInOrder(path, playlist.Ordering(), [](size_t) {}));
}

Outcome ImportM3u(const PlaylistBox& playlist, const std::wstring& path) {
  return PutIn(playlist, ReadM3uInOrder(path, playlist.Ordering(), [](size_t) {}));
}

Outcome SaveTextPlaylist(const PlaylistBox& playlist, const std::wstring& path) {
  Outcome outcome = ReplaceFileContents(path, playlist.FileBytes());
  if (outcome) playlist.SelectLast();
  return outcome;
}

EntriesRead ReadM3uInOrder(const std::wstring& path, const ListOrdering& ordering,
                                    const ReadProgress& reading) {
  EntriesRead read;
  std::vector<std::wstring> entries;
  read.outcome = ImportM3uFileWithTracks(path, entries, read.tracks);
  reading(entries.size());
  if (read.outcome) {
    size_t units = 0;
    for (const std::wstring& entry : entries) units += entry.size();
    read.outcome = RoomToList(entries.size(), units);
  }
  if (read.outcome) read.sorted = InListOrder(ordering, std::move(entries));
  return read;
}

Outcome ExportM3u(const PlaylistBox& playlist, const std::wstring& path, bool relative,
                  const TrackInfoOf& trackOf) {
  if (!relative) return ReplaceFileContents(path, FormatM3u(playlist.Entries(), trackOf));
  // Named from where the file really goes, as the reader resolves them from there.
  const std::wstring fullPath = FullPathName(path).value_or(path);
  return ReplaceFileContents(path,
                             FormatRelativeM3u(playlist.Entries(), fullPath, SameFileName, trackOf));
}

}  // namespace orvelle
