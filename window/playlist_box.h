// The playlist as the main window's sorted list box holds it, and the files it is
// saved to and read from.
#pragma once

#include <string>
#include <vector>

#include "framework/list_box.h"
#include "playlist/outcome.h"

namespace orvelle {

// The list's order is the list box's own comparison: its locale with case ignored, on the
// UTF-16 text the control keeps. Entries that comparison calls equal ("a.mp3" and "A.MP3",
// "Strasse" and the same word with a sharp s) stand in the order of their UTF-16 code units,
// so the list is the same whichever way and in whatever order they came in, and stays sorted
// as the control sees it: a later LB_ADDSTRING still finds its place.
class PlaylistBox {
 public:
  explicit PlaylistBox(const CListBox& list) : list_(list) {}

  // Each entry lands at its sorted place; the selected entry stays selected.
  void Add(const std::string& entry) const;
  // Ends as adding each entry in turn would, in one pass: the entries are ordered once,
  // put at their places among those already there, and the list is drawn once at the end.
  void AddAll(std::vector<std::string> entries) const;
  // Every entry, in the list's order.
  std::vector<std::string> Entries() const;
  // The list as a text playlist file (see FormatTextPlaylist).
  std::string FileBytes() const;
  // The selected entry's index, or -1 (LB_ERR) when none is selected.
  int Selected() const { return list_.GetCurSel(); }
  std::string Text(int index) const { return list_.GetText(index); }
  void RemoveSelected() const;
  void Clear() const;
  void SelectLast() const;

 private:
  const CListBox& list_;
};

// Adds the entries of a text playlist file. A file that cannot be read adds nothing.
Outcome OpenTextPlaylist(const PlaylistBox& playlist, const std::string& path);

// Writes the playlist as a text playlist file and selects its last entry. On failure the
// file is as it was before.
Outcome SaveTextPlaylist(const PlaylistBox& playlist, const std::string& path);

// Adds the paths of an M3U playlist. A file that cannot be read adds nothing.
Outcome ImportM3u(const PlaylistBox& playlist, const std::string& path);

}  // namespace orvelle
