// Starting the player with one entry.
#pragma once

#include <string>

#include "system_error.h"

namespace orvelle {

// Starts the player at its fixed path with the entry as its one argument, shown normally,
// and does not wait for it. Says why when it could not be started.
Outcome StartPlayer(const std::string& entry);

// The same with another program in the player's place.
Outcome StartPlayerProgram(const std::string& programPath, const std::string& entry);

}  // namespace orvelle
