// Whether an operation worked, and if not, what went wrong.
#pragma once

#include <string>
#include <utility>

namespace orvelle {

// What went wrong, for the window to put in its own words.
enum class Failure {
  kNone,
  kSystem,         // a call failed; the reason is the platform's own words for it
  kFileTooLarge,   // the file is larger than the program reads whole
  kEntryTooLong,   // the player's command line with the entry is longer than Windows takes
  kEntryHoldsNul,  // the entry cannot go on a command line
};

struct Outcome {
  Failure failure = Failure::kNone;
  std::string reason;  // the platform's words for a failed call, otherwise empty

  static Outcome Success() { return {}; }
  static Outcome Failed(Failure failure, std::string reason = {}) {
    return {failure, std::move(reason)};
  }
  explicit operator bool() const { return failure == Failure::kNone; }
};

}  // namespace orvelle
