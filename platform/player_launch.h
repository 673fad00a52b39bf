// Starting the player with one entry.
#pragma once

#include <string>

#include "playlist/outcome.h"

namespace orvelle {

// Starts the player at its fixed path with the entry as its one argument, shown normally,
// and does not wait for it. When it could not be started, says what was wrong with the entry
// or why the system did not start it.
Outcome StartPlayer(const std::wstring& entry);

// The same with another program in the player's place.
Outcome StartPlayerProgram(const std::wstring& programPath, const std::wstring& entry);

}  // namespace orvelle
