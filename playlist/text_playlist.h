// The program's own playlist file ("mp3.txt"): one entry a line, then an empty line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle {

// The entries of a text playlist file, in file order, up to its first empty line.
// A line that may not be an entry (see MayBeEntry) is left out.
std::vector<std::string> ParseTextPlaylist(std::string_view bytes);

// The bytes of a text playlist file, an entry at a time: every entry and CR LF, then CR LF
// alone. An entry that would not read back is left out: an empty one, which as a line of its
// own would end the file early, and one that may not be an entry.
class TextPlaylistWriter {
 public:
  // The size of a file of this many entries of this many bytes in all.
  static size_t SizeOf(size_t entries, size_t entryBytes) {
    return entryBytes + (entries + 1) * kLineEnd.size();
  }

  void Reserve(size_t size) { bytes_.reserve(size); }

  void Add(std::string_view entry);

  // An entry that `fill(at)` writes straight into the file's bytes, in at most `room` bytes,
  // giving back how many it wrote: nothing is copied on the way.
  template <class Fill>
  void AddInPlace(size_t room, Fill fill) {
    const size_t start = bytes_.size();
    bytes_.resize(start + room);
    const size_t written = fill(&bytes_[start]);
    EndInPlace(start, std::min(written, room));
  }

  // The whole file; the writer is left empty.
  std::string Finish();

 private:
  static constexpr std::string_view kLineEnd = "\r\n";

  void EndInPlace(size_t start, size_t size);

  std::string bytes_;
};

// The bytes of a text playlist file of these entries (see TextPlaylistWriter).
std::string FormatTextPlaylist(const std::vector<std::string>& entries);

}  // namespace orvelle
