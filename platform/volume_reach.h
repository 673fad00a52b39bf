// Whether the drive or share a path lies on answers: a file that is not there on a drive that
// is there is missing; on an unplugged drive, a card reader with no card or a share that does
// not answer, nothing can be told of it.
#pragma once

#include <string>
#include <unordered_map>

#include "playlist/outcome.h"

namespace orvelle {

// Asks each volume once, however many paths lie on it; one per thread.
class VolumeReach {
 public:
  // Success when the root of the path's volume answers, or the path names no volume of its
  // own; otherwise Failure::kVolumeNotReached, with the system's words for the root.
  const Outcome& Of(const std::wstring& path);

 private:
  std::unordered_map<std::wstring, Outcome> roots_;
};

}  // namespace orvelle
