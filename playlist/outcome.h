// Whether an operation worked, and if not, what went wrong.
#pragma once

#include <utility>

#include "utf16.h"

namespace orvelle {

// What went wrong, for the window to put in its own words.
enum class Failure {
  kNone,
  kSystem,         // a call failed, with the system's error code
  kFileTooLarge,   // the file is larger than the program reads whole
  kEntryTooLong,   // the player's command line with the entry is longer than Windows takes
  kEntryHoldsNul,  // the entry cannot go on a command line
  kNoPlayer,       // no program on this computer plays the entry
  kNoTypesProgram,  // Windows Media Player is left out, and no program is chosen for the type
  kVolumeNotReached,  // the drive or share of the file does not answer, with the system's code
  kFileHeld,       // another program kept the file open while it was to be replaced, with the code
};

// The largest file read whole (kFileTooLarge): reading a larger one would take all the memory
// a 32-bit program has.
inline constexpr long long kLargestReadableFile = 512LL * 1024 * 1024;
// How long a file another program holds is tried again before kFileHeld, in seconds.
inline constexpr int kSecondsWhileHeld = 2;

struct Outcome {
  Failure failure = Failure::kNone;
  unsigned long error = 0;  // the system's code for a failed call
  Utf16 reason;             // the platform's words for it; empty when it has none

  static Outcome Success() { return {}; }
  static Outcome Failed(Failure failure) { return {failure, 0, {}}; }
  static Outcome FailedCall(unsigned long error, Utf16 reason) {
    return {Failure::kSystem, error, std::move(reason)};
  }
  explicit operator bool() const { return failure == Failure::kNone; }
};

}  // namespace orvelle
