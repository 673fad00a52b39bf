// The benchmark's playlists, made the same on every run from a fixed seed, and the files on
// disk it opens, imports, drops and picks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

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

// The list orders every size has a playlist in.
inline const char* const kOrders[] = {"random", "sorted", "reverse"};

// Where every playlist file of the benchmark is, from its folder alone, so that a second
// process finds the files the first one made.
struct DataFiles {
  std::wstring folder;  // also the start of every entry

  std::wstring Root() const { return folder + L"\\"; }
  std::wstring Playlists() const { return folder + L"\\Playlists"; }
  std::wstring Text(size_t n, const std::string& order) const;
  std::wstring M3u(size_t n, const std::string& order) const;
  // A tenth as many new tracks as the list of n has, and the text playlist of both together.
  std::wstring Import(size_t n) const;
  std::wstring Union(size_t n) const;
  std::wstring Output(const std::wstring& name) const { return folder + L"\\" + name; }
};

// For each size a text playlist and an extended M3U file in every order, the M3U file a tenth
// as large to import and the text playlist of the union.
void MakeData(const DataFiles& files, const std::vector<size_t>& sizes);
// For the rows past the largest size: only what they open and import.
void MakeScaleData(const DataFiles& files, size_t n);
void RemoveData(const DataFiles& files);
// The file's bytes, or the benchmark ends saying it cannot.
void Write(const std::wstring& path, const std::string& bytes);
size_t FileSize(const std::wstring& path);

// What is dropped and picked: a collection on disk (see MusicTree) and a list of its tracks,
// and files picked in one folder at once, as the dialog gives their paths, with a list of
// them. Made on disk once, in a folder of their own, and removed with it.
class AddingData {
 public:
  AddingData(size_t treeTracks, size_t picked);

  std::wstring Tree() const { return folder_.WidePath() + L"\\Collection"; }
  const Entries& Tracks() const { return tracks_; }
  std::wstring TracksList() const { return folder_.WidePath() + L"\\tracks.txt"; }
  const Entries& Picked() const { return picked_; }
  std::wstring PickedList() const { return folder_.WidePath() + L"\\picked.txt"; }

 private:
  const orvelle::test::TemporaryFolder folder_;
  Entries tracks_;
  Entries picked_;
};

}  // namespace bench
