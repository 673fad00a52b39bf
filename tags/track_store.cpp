// The records of what was read, by path key.
#include "track_store.h"

namespace orvelle {

uint64_t PathKey(std::wstring_view path) {
  uint64_t hash = 14695981039346656037ull;
  for (wchar_t unit : path) {
    // Each unit goes in whole, not byte by byte, and with its case kept: "A.mp3" and "a.mp3" get
    // different keys.
    hash ^= uint16_t(unit);
    hash *= 1099511628211ull;
  }
  return hash;
}

TrackStore::Record& TrackStore::Keep(uint64_t key, const FileStamp& stamp, const TrackInfo& track) {
  Record& record = records_[key];
  // A record already at this key is overwritten, except for its seen, which stays; a new one
  // starts at 0.
  record.stamp = stamp;
  record.seconds = track.seconds;
  record.texts.clear();
  if (!track.title.empty() || !track.artist.empty() || !track.album.empty()) {
    record.texts.reserve(track.title.size() + track.artist.size() + track.album.size() + 3);
    record.texts.append(track.title).append(1, L'\0');
    record.texts.append(track.artist).append(1, L'\0');
    record.texts.append(track.album).append(1, L'\0');
    record.texts.shrink_to_fit();
  }
  return record;
}

TrackInfo TrackStore::TrackOf(const Record& record) {
  TrackInfo track;
  track.seconds = record.seconds;
  if (record.texts.empty()) return track;
  // For "A\0BC\0D\0", of size 7, artist is 2 and album 5, so the lengths come to 1, 2 and 1. Keep
  // writes all three NULs or no text, so both searches succeed.
  const size_t artist = record.texts.find(L'\0') + 1;
  const size_t album = record.texts.find(L'\0', artist) + 1;
  track.title = record.texts.substr(0, artist - 1);
  track.artist = record.texts.substr(artist, album - 1 - artist);
  track.album = record.texts.substr(album, record.texts.size() - 1 - album);
  return track;
}

}  // namespace orvelle
