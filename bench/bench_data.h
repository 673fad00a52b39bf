// The benchmark's playlists, made the same on every run from a fixed seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

using Entries = std::vector<std::wstring>;

// Paths as a large collection has them: deep folders under root that share long prefixes,
// folders spelt in more than one case, accented letters, "-" and "'" in names, and about
// one entry in fifty twice. Different seeds give mostly different tracks from the same
// artists, so their lists interleave. Every character is one the ANSI code page 1252 holds, as
// in the playlists the program has always written.
Entries RealisticPaths(size_t count, uint32_t seed, const std::wstring& root);

// A collection on disk, as a folder dropped on the window holds one: under root a folder an
// artist, in it a folder an album, in that the tracks "NN - Title.ext"; forty tracks an album
// and ten albums an artist, an extension in capitals now and then, and each album's cover.jpg
// beside its tracks. The audio files' paths, in the
// order of the folders; the covers' are in `others`.
Entries MusicTree(size_t tracks, const std::wstring& root, Entries& others);

// The entries in a fixed random order.
Entries Shuffled(Entries entries, uint32_t seed);

// A text playlist file in the ANSI code page: every entry and CR LF, then CR LF alone.
std::string TextPlaylistBytes(const Entries& entries);

// An extended M3U file in UTF-8 with its byte-order mark for a file in root's folder
// "Playlists": every entry starts with root and is written relative to that folder.
std::string ExtendedM3uBytes(const Entries& entries, const std::wstring& root);

// A deterministic generator, the same on every compiler (unlike the standard distributions).
class Random {
 public:
  explicit Random(uint32_t seed) : state_((seed * 2654435761u) | 1) {}  // never zero
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  size_t Below(size_t bound) { return Next() % bound; }

 private:
  uint32_t state_;
};

}  // namespace bench
