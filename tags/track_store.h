// What was read of each file the list has named, kept for the rest of the run: the same path,
// size and time added again are not read again. Compact, for lists of a million entries: a
// record is a hash of its path, its stamp and its three texts in one string.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/file_stamp.h"
#include "playlist/track_info.h"

namespace orvelle {

// The key of a path: 64 bits of FNV-1a over its UTF-16 units, as it is listed.
uint64_t PathKey(std::wstring_view path);

class TrackStore {
 public:
  struct Record {
    FileStamp stamp;
    std::wstring texts;  // title, artist and album, each ended by a NUL
    int seconds = kUnknownLength;
    uint32_t seen = 0;   // the last scan of the list that found it there
  };

  const Record* Find(uint64_t key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : &found->second;
  }
  Record* Find(uint64_t key) {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : &found->second;
  }
  // Keeps what was read of the file at `key` (an unknown stamp keeps no record: it is read
  // again when it comes back).
  Record& Keep(uint64_t key, const FileStamp& stamp, const TrackInfo& track);
  // The record's track, as it was read.
  static TrackInfo TrackOf(const Record& record);
  size_t Count() const { return records_.size(); }

 private:
  std::unordered_map<uint64_t, Record> records_;
};

}  // namespace orvelle
