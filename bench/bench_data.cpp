/*
 * Makes the benchmark's music data from seeded random numbers. Paths are composed as byte strings
 * from tables of names, widened behind a root, shuffled, then turned into the bytes of text
 * playlists or M3U files that Write puts on disk. MakeData and MakeScaleData write playlists
 * without making the tracks they name, and RemoveData deletes them; AddingData makes a real folder
 * tree of empty files. A file that cannot be written ends the program with exit code 2.
 */
#include "bench_data.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "baselines.h"
#include "platform/file_io.h"
#include "platform/m3u_import.h"
#include "win32/unique_handle.h"
#include "tests/support/folder_listing.h"
#include "tests/support/playlist_bytes.h"
#include "tests/support/text_conversion.h"

namespace bench {
namespace {

using orvelle::test::Ansi;
using orvelle::test::Utf8;
using orvelle::test::Wide;

// An accented letter is in octal where a letter from a to f follows: a hex escape takes in all the
// hex digits after it, so \xdf before the e of "enbahn" would be read as \xdfe.
const char* const kArtists[] = {
    "Bj\xf6rk",          "Sigur R\xf3s",       "Mot\xf6rhead",         "Guns N' Roses",
    "AC-DC",             "Beyonc\xe9",         "Caf\xe9 Tacvba",       "Blue \xd6yster Cult",
    "Sinead O'Connor",   "The Beatles",        "M\xe5neskin",          "Los Lobos",
    "Jean-Michel Jarre", "Die \xc4rzte",       "Co-op Choir",          "Coop Brass Band",
    "Don't Panic",       "Dont Panic",         "\xc6sop Rock",         "Stra\337enbahn Trio",
    "Ir\xe8ne Jacob",    "Ennio Morricone",    "Daft Punk",            "The O'Jays",
    "Jay-Z",             "Ol' Dirty Bastard",  "Herbie Hancock",       "Joni Mitchell"};
const char* const kSyllables[] = {"ka", "ri", "mo",     "l\xe9", "an", "ver", "do", "sa", "th\xf6",
                                  "ne", "bu", "gr\xe5", "el",    "zo", "qu",  "in", "ma", "ro"};
const char* const kWords[] = {"Love",          "Don't",    "Dont",      "Stop",      "Co-op",
                              "Coop",          "Night",    "Caf\xe9",   "Stra\337e", "Strasse",
                              "Rock 'n' Roll", "Re-Mix",   "Remix",     "Blue",      "\xc9t\xe9",
                              "Ete",           "Na\xefve", "Fa\347ade", "Z\xfcrich", "S\xe3o Paulo",
                              "Self-Control",  "Rain",     "Summer",    "I'm",       "You're",
                              "Heart",         "Fire",     "Dream",     "Home",      "Road",
                              "City",          "Light",    "\xc6on",    "Aeon",      "Ma\361ana",
                              "Gone",          "Song"};

std::string Capitalised(std::string word) {
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = char(word[0] - 'a' + 'A');
  return word;
}

// The same artist, album and its year for the same numbers, whatever the seed.
std::string Artist(size_t artist) {
  // Numbers 0 to 27 are the listed names; from 28 on the number itself seeds the generator that
  // builds a name of one or two words, each of two or three syllables.
  if (artist < std::size(kArtists)) return kArtists[artist];
  Random random{uint32_t(artist)};
  std::string name;
  for (size_t word = 0, words = 1 + random.Below(2); word < words; ++word) {
    std::string part;
    for (size_t s = 0, syllables = 2 + random.Below(2); s < syllables; ++s)
      part += kSyllables[random.Below(std::size(kSyllables))];
    name += (word ? " " : "") + Capitalised(part);
  }
  if (random.Below(8) == 0)
    name +=
        random.Below(2) ? "-" + Capitalised(kSyllables[random.Below(std::size(kSyllables))]) : "'s";
  return name;
}

std::string Album(size_t artist, size_t album) {
  // Callers keep album below 31, so each pair has a seed of its own: artist 2, album 3 gives 2 *
  // 31 + 3 + 7 = 72.
  Random random{uint32_t(artist * 31 + album + 7)};
  std::string name = kWords[random.Below(std::size(kWords))];
  if (random.Below(2)) name += std::string(" ") + kWords[random.Below(std::size(kWords))];
  return name + " (" + std::to_string(1960 + random.Below(64)) + ")";
}

std::string InCase(std::string text, int which) {
  for (char& c : text) {
    if (which == 1 && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (which == 2 && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

// A list of 1,000 paths draws on the 28 listed artists and one of 10,000 on 100, as count / 100
// only takes over above 28.
Entries RealisticPaths(size_t count, uint32_t seed, const std::wstring& root) {
  Random random(seed);
  // About a hundred tracks an artist, eight albums each.
  const size_t artists = std::max<size_t>(std::size(kArtists), count / 100);
  Entries paths;
  paths.reserve(count);
  while (paths.size() < count) {
    // About one path in fifty repeats an earlier one exactly, so the lists hold duplicates; the
    // first path has none to repeat.
    if (!paths.empty() && random.Below(50) == 0) {
      paths.push_back(paths[random.Below(paths.size())]);
      continue;
    }
    // Rolls 0 to 84, 85 to 94 and 95 to 99 pick the top folder; the first two differ only in case,
    // so a comparison that ignores case sees one folder.
    const size_t roll = random.Below(100);
    std::string path = roll < 85   ? "My Music\\"
                       : roll < 95 ? "my music\\"
                                   : "MY MUSIC\\Backup\\";
    const size_t artist = random.Below(artists);
    // A few folders come spelt in capitals or in small letters.
    const size_t spelling = random.Below(40);
    path += InCase(Artist(artist), spelling == 0 ? 1 : spelling == 1 ? 2 : 0) + "\\";
    path += Album(artist, random.Below(8)) + "\\";
    const size_t track = 1 + random.Below(14);
    path += (track < 10 ? "0" : "") + std::to_string(track) + " - ";
    for (size_t word = 0, words = 1 + random.Below(3); word < words; ++word)
      path += (word ? " " : "") + std::string(kWords[random.Below(std::size(kWords))]);
    // Both endings are four characters long, which ExtendedM3uBytes counts on when it cuts them
    // off the title.
    path += random.Below(20) == 0 ? ".MP3" : ".mp3";
    paths.push_back(root + Wide(path));
  }
  return paths;
}

// Albums fill up in turn and the last one stops at the count: 100 tracks make albums of 40, 40 and
// 20, with three covers added to others.
Entries MusicTree(size_t tracks, const std::wstring& root, Entries& others) {
  constexpr size_t kTracksAnAlbum = 40, kAlbumsAnArtist = 10;
  static const char* const kExtensions[] = {".mp3", ".flac", ".m4a", ".MP3", ".wma", ".Mp3"};
  Random random(11);
  Entries paths;
  paths.reserve(tracks);
  for (size_t album = 0; paths.size() < tracks; ++album) {
    const size_t artist = album / kAlbumsAnArtist;
    // Albums of the same name by one artist are one folder: the album's number keeps them apart.
    const std::wstring folder = root + Wide(Artist(artist)) + L"\\" +
                                Wide(std::to_string(album % kAlbumsAnArtist + 1) + " " +
                                     Album(artist, album % kAlbumsAnArtist)) + L"\\";
    others.push_back(folder + L"cover.jpg");
    for (size_t track = 1; track <= kTracksAnAlbum && paths.size() < tracks; ++track) {
      std::string name = (track < 10 ? "0" : "") + std::to_string(track) + " - ";
      for (size_t word = 0, words = 1 + random.Below(3); word < words; ++word)
        name += (word ? " " : "") + std::string(kWords[random.Below(std::size(kWords))]);
      paths.push_back(folder + Wide(name + kExtensions[random.Below(std::size(kExtensions))]));
    }
  }
  return paths;
}

Entries Shuffled(Entries entries, uint32_t seed) {
  Random random(seed);
  // Each place from the last down to the second swaps with itself or an earlier one; an empty list
  // or a single entry passes through unchanged.
  for (size_t i = entries.size(); i > 1; --i) std::swap(entries[i - 1], entries[random.Below(i)]);
  return entries;
}

std::string TextPlaylistBytes(const Entries& entries) {
  std::vector<std::string> ansi;
  ansi.reserve(entries.size());
  for (const std::wstring& entry : entries) ansi.push_back(Ansi(entry));
  return orvelle::test::TextPlaylistBytes(ansi);
}

// Every entry must begin with root, which is cut off by length alone. The rest follows "..\", so a
// reader finds the same paths only when root is the folder above the playlist's own.
std::string ExtendedM3uBytes(const Entries& entries, const std::wstring& root) {
  std::string bytes = "\xef\xbb\xbf#EXTM3U\r\n";
  Random random(uint32_t(entries.size()));
  for (const std::wstring& entry : entries) {
    const std::wstring relative = entry.substr(root.size());
    const size_t name = relative.find_last_of(L'\\') + 1;
    // For "05 - Love.mp3" the title is its 13 characters less 4, "05 - Love"; the playing time is
    // 90 to 489 seconds.
    bytes += "#EXTINF:" + std::to_string(90 + random.Below(400)) + "," +
             Utf8(relative.substr(name, relative.size() - name - 4)) + "\r\n";
    bytes += "..\\" + Utf8(relative) + "\r\n";
  }
  return bytes;
}

std::wstring DataFiles::Text(size_t n, const std::string& order) const {
  return Playlists() + L"\\list-" + std::to_wstring(n) + L"-" + Wide(order) + L".txt";
}

std::wstring DataFiles::M3u(size_t n, const std::string& order) const {
  return Playlists() + L"\\list-" + std::to_wstring(n) + L"-" + Wide(order) + L".m3u";
}

std::wstring DataFiles::Import(size_t n) const {
  return Playlists() + L"\\import-" + std::to_wstring(n) + L".m3u";
}

std::wstring DataFiles::Union(size_t n) const {
  return Playlists() + L"\\union-" + std::to_wstring(n) + L".txt";
}

size_t FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return size_t(data.nFileSizeLow);
}

void Write(const std::wstring& path, const std::string& bytes) {
  if (!orvelle::ReplaceFileContents(path, bytes)) {
    std::fprintf(stderr, "cannot write %s\n", Ansi(path).c_str());
    std::exit(2);
  }
}

namespace {

// The list's own order for the "sorted" files; which of two equal entries comes first does
// not matter there.
Entries InListOrder(const Entries& entries) {
  Entries sorted;
  sorted.reserve(entries.size());
  for (size_t index : SortByKeys(entries, ::GetUserDefaultLCID())) sorted.push_back(entries[index]);
  return sorted;
}

// With every folder above it that is not there yet.
void MakeFile(const std::wstring& path) {
  // The search starts at 3 to pass over the drive's own backslash: C:\Music\Album\01.mp3 makes
  // C:\Music, then C:\Music\Album, as CreateDirectoryW makes one level at a time. For a folder
  // already there the call just fails.
  for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
    ::CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
  afx::UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    std::fprintf(stderr, "cannot make %s\n", Ansi(path).c_str());
    std::exit(2);
  }
}

}  // namespace

void MakeData(const DataFiles& files, const std::vector<size_t>& sizes) {
  ::CreateDirectoryW(files.folder.c_str(), nullptr);
  ::CreateDirectoryW(files.Playlists().c_str(), nullptr);
  for (size_t n : sizes) {
    const Entries random = Shuffled(RealisticPaths(n, 1, files.Root()), 3);
    Entries sorted = InListOrder(random);
    const Entries reverse(sorted.rbegin(), sorted.rend());
    // These must stand in the order of kOrders, whose names go into the file names by the same
    // index.
    const Entries* lists[] = {&random, &sorted, &reverse};
    for (size_t order = 0; order < std::size(kOrders); ++order) {
      Write(files.Text(n, kOrders[order]), TextPlaylistBytes(*lists[order]));
      Write(files.M3u(n, kOrders[order]), ExtendedM3uBytes(*lists[order], files.Root()));
    }
    Write(files.Import(n),
          ExtendedM3uBytes(Shuffled(RealisticPaths(n / 10, 2, files.Root()), 4), files.Root()));
    // The union holds what the import really adds, as the reader resolves its paths.
    Entries imported;
    // Reads back the file just written, so that Write must come first. For 10,000 entries the
    // import has 1,000 and the union up to 11,000.
    orvelle::ImportM3uFile(files.Import(n), imported);
    Entries both = random;
    both.insert(both.end(), imported.begin(), imported.end());
    Write(files.Union(n), TextPlaylistBytes(Shuffled(both, 5)));
  }
}

void MakeScaleData(const DataFiles& files, size_t n) {
  // The seeds are MakeData's, so the same size gives the same two files.
  Write(files.Text(n, "random"), TextPlaylistBytes(Shuffled(RealisticPaths(n, 1, files.Root()), 3)));
  Write(files.Import(n),
        ExtendedM3uBytes(Shuffled(RealisticPaths(n / 10, 2, files.Root()), 4), files.Root()));
}

void RemoveData(const DataFiles& files) {
  // Files go first, as RemoveDirectoryW takes only an empty folder.
  for (const std::wstring& folder : {files.Playlists(), files.folder})
    for (const orvelle::test::FolderItem& item : orvelle::test::FolderItems(folder))
      if (!item.isFolder) ::DeleteFileW((folder + L"\\" + item.name).c_str());
  ::RemoveDirectoryW(files.Playlists().c_str());
  ::RemoveDirectoryW(files.folder.c_str());
}

// The tree is made on disk, but the picked files exist only as paths in a list. Picking any needs
// at least one track, as the tracks are reused in turn by remainder.
AddingData::AddingData(size_t treeTracks, size_t picked) {
  const std::wstring root = folder_.WidePath() + L"\\";
  Entries covers;
  tracks_ = MusicTree(treeTracks, root + L"Collection\\", covers);
  Entries files = tracks_;
  files.insert(files.end(), covers.begin(), covers.end());
  for (const std::wstring& file : files) MakeFile(file);
  const std::wstring pickedFolder = root + L"Picked\\";
  for (size_t i = 0; i < picked; ++i) {
    const std::wstring& track = tracks_[i % tracks_.size()];
    // Adding 10000 and dropping the first digit pads the number, 7 to "0007", and keeps names
    // apart when a track comes round again, for up to 10,000 files.
    const std::wstring number = std::to_wstring(10000 + i).substr(1) + L" ";
    picked_.push_back(pickedFolder + number + track.substr(track.find_last_of(L'\\') + 1));
  }
  Write(TracksList(), TextPlaylistBytes(Shuffled(tracks_, 6)));
  Write(PickedList(), TextPlaylistBytes(picked_));
}

}  // namespace bench
