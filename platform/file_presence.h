// Whether the file an entry names is there, as the system finds it without opening it.
#pragma once

#include <string>

#include "playlist/outcome.h"

namespace orvelle {

enum class Presence {
  kThere,
  kNotThere,  // the system says no such file or folder
  kUnknown,   // the check itself failed: access denied, a share that does not answer, ...
};

struct PresenceCheck {
  Presence presence = Presence::kThere;
  Outcome outcome;  // why, when kUnknown (only then: the system's words cost a call each)
};

// GetFileAttributesExW on the path (in its long form when it is long); only
// ERROR_FILE_NOT_FOUND and ERROR_PATH_NOT_FOUND are "not there".
PresenceCheck CheckPresence(const std::wstring& path);

}  // namespace orvelle
