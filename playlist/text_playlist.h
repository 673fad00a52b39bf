// The program's own playlist file ("mp3.txt"): one entry a line, then an empty line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "utf16.h"

namespace orvelle {

// The entries of a text playlist file, in file order, up to its first empty line.
// A line that may not be an entry (see MayBeEntry) is left out. The file's text is read as
// DecodeFileText finds it written, ANSI through fromAnsi.
std::vector<Utf16> ParseTextPlaylist(std::string_view bytes, const AnsiDecoder& fromAnsi);

// The same entries, each handed to `take` in turn, valid only during its call. The text is
// decoded a piece of many whole lines at a time, so fromAnsi is given lines with their line
// ends between them and must read each line as it reads that line alone.
void ForEachTextPlaylistEntry(std::string_view bytes, const AnsiDecoder& fromAnsi,
                              const std::function<void(Utf16View entry)>& take);

// A text playlist file, an entry at a time: every entry and CR LF, then CR LF alone. An entry
// that would not read back is left out: an empty one, which as a line of its own would end the
// file early, and one that may not be an entry.
class TextPlaylistWriter {
 public:
  // The length in UTF-16 units of a file of this many entries of this many units in all.
  static size_t SizeOf(size_t entries, size_t entryUnits) {
    return entryUnits + (entries + 1) * kLineEnd.size();
  }

  void Reserve(size_t units) { text_.reserve(units); }

  void Add(Utf16View entry);

  // An entry that `fill(at)` writes straight into the file's text, in at most `room` units,
  // giving back how many it wrote: nothing is copied on the way.
  template <class Fill>
  void AddInPlace(size_t room, Fill fill) {
    const size_t start = text_.size();
    text_.resize(start + room);
    const size_t written = fill(&text_[start]);
    EndInPlace(start, std::min(written, room));
  }

  // The whole file: its ANSI bytes, as the program has always written it, when toAnsi converts
  // the text exactly and the bytes read back as ANSI; otherwise EF BB BF and the same lines in
  // UTF-8. The writer is left empty.
  std::string Finish(const AnsiEncoder& toAnsi);

 private:
  static constexpr std::string_view kLineEnd = "\r\n";

  void EndLine();
  void EndInPlace(size_t start, size_t size);

  Utf16 text_;
};

// A text playlist file of these entries (see TextPlaylistWriter).
std::string FormatTextPlaylist(const std::vector<Utf16>& entries, const AnsiEncoder& toAnsi);

}  // namespace orvelle
