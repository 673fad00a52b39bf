// A music collection too large to make file by file through Wine in a test's time: album
// folders of empty tracks (and a cover.jpg in each, which is no music), made by bash in one
// go and taken away by it again.
#pragma once

#include <string>

namespace orvelle::test {

// Enough tracks that walking them still runs when a progress window shows, half a second in,
// however fast the machine lists folders: 1,000 albums of 60.
inline constexpr int kLongWalkAlbums = 1000;
inline constexpr int kLongWalkTracksPerAlbum = 60;

class LargeMusicTree {
 public:
  // At `top` (a Windows path, not there yet): folders "Album 1" ... "Album <albums>", each
  // with the tracks "t1.mp3" ... "t<tracksPerAlbum>.mp3" and a cover.jpg. Throws when bash
  // made less.
  LargeMusicTree(const std::wstring& top, int albums, int tracksPerAlbum);
  ~LargeMusicTree();
  LargeMusicTree(const LargeMusicTree&) = delete;
  LargeMusicTree& operator=(const LargeMusicTree&) = delete;

  const std::wstring& Top() const { return top_; }
  int Tracks() const { return tracks_; }

 private:
  std::wstring top_;
  std::string unixTop_;
  int tracks_;
};

}  // namespace orvelle::test
