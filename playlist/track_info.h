// What is known of the track an entry names: its title, artist and album as its tags give them,
// and how long it plays; and the words the window shows of it and of the whole list.
#pragma once

#include <cstddef>

#include "utf16.h"

namespace orvelle {

inline constexpr int kUnknownLength = -1;

struct TrackInfo {
  Utf16 title;
  Utf16 artist;
  Utf16 album;
  int seconds = kUnknownLength;  // whole seconds, rounded; kUnknownLength when not known

  bool IsEmpty() const {
    return title.empty() && artist.empty() && album.empty() && seconds == kUnknownLength;
  }
  bool operator==(const TrackInfo& other) const {
    return title == other.title && artist == other.artist && album == other.album &&
           seconds == other.seconds;
  }
};

// A playing time: "0:07", "4:05", "3:12:45".
Utf16 PlayingTime(long long seconds);

// "Artist - Title (Album) 4:05", each part left out that is not known (with its " - ", its
// brackets); empty when nothing is.
Utf16 TrackSummary(const TrackInfo& track);

// The counts the status bar speaks of.
struct ListTimes {
  size_t entries = 0;
  bool settled = false;        // whether the list has been looked through since it changed
  bool reading = false;        // whether files are still being read
  size_t read = 0;             // of this reading: the entries read so far,
  size_t toRead = 0;           // of so many
  long long knownSeconds = 0;  // the lengths known, added up
  size_t unknown = 0;          // entries whose length cannot be known
};

// "N entries" until the list has been looked through; "N entries, reading 1,234 of 5,000"
// while reading; "N entries, 3:12:45" when every length is known; "N entries, at least
// 3:10:02 (12 unknown)" when some cannot be.
Utf16 ListTimesText(const ListTimes& times);

// A count with its thousands set apart by commas: "1,234".
Utf16 GroupedNumber(unsigned long long number);

}  // namespace orvelle
