// The playlist's file commands over the list: the whole file read or written in one go.
#include "playlist_files.h"

#include <vector>

#include "platform/file_io.h"
#include "platform/file_names.h"
#include "platform/full_path.h"
#include "platform/m3u_import.h"
#include "platform/text_playlist_file.h"
#include "playlist/m3u_writer.h"
#include "window/list/list_insertion.h"

namespace orvelle {

namespace {

// How often reading tells how far it has come.
constexpr size_t kReportEvery = 16384;

}  // namespace

EntriesRead ReadTextPlaylistInOrder(const std::wstring& path, LCID locale, const ReadProgress& reading) {
  EntriesRead read;
  EntryBlocks entries;
  // The file's bytes go before the entries are ordered.
  read.outcome = ReadTextPlaylistEntries(path, [&](std::wstring_view entry) {
    entries.Add(entry);
    if (entries.Count() % kReportEvery == 0) reading(entries.Count());
  });
  reading(entries.Count());
  if (read.outcome) read.sorted = InListOrder(locale, std::move(entries));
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
  return PutIn(playlist, ReadTextPlaylistInOrder(path, playlist.Locale(), [](size_t) {}));
}

Outcome ImportM3u(const PlaylistBox& playlist, const std::wstring& path) {
  return PutIn(playlist, ReadM3uInOrder(path, playlist.Locale(), [](size_t) {}));
}

Outcome SaveTextPlaylist(const PlaylistBox& playlist, const std::wstring& path) {
  Outcome outcome = ReplaceFileContents(path, playlist.FileBytes());
  if (outcome) playlist.SelectLast();
  return outcome;
}

EntriesRead ReadM3uInOrder(const std::wstring& path, LCID locale, const ReadProgress& reading) {
  EntriesRead read;
  std::vector<std::wstring> entries;
  read.outcome = ImportM3uFile(path, entries);
  reading(entries.size());
  if (read.outcome) read.sorted = InListOrder(locale, std::move(entries));
  return read;
}

Outcome ExportM3u(const PlaylistBox& playlist, const std::wstring& path, bool relative) {
  if (!relative) return ReplaceFileContents(path, FormatM3u(playlist.Entries()));
  // Named from where the file really goes, as the reader resolves them from there.
  const std::wstring fullPath = FullPathName(path).value_or(path);
  return ReplaceFileContents(path,
                             FormatRelativeM3u(playlist.Entries(), fullPath, SameFileName));
}

}  // namespace orvelle
