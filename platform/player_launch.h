// Starting the player with one entry.
#pragma once

#include <string>

#include "player_search.h"
#include "playlist/outcome.h"

namespace orvelle {

// The program a start went to (empty when none was found) and how it went.
struct PlayerStart {
  std::wstring program;
  Outcome outcome;
};

// Starts the program FindPlayer finds for the entry, with the entry as its one argument, shown
// normally (or has the shell open the entry with it, asking nothing), and does not wait for it.
// When there is none, or it could not be started, says what was wrong with the entry or why
// the system did not start it: kNoTypesProgram when the type's program was chosen and Windows
// Media Player is there, kNoPlayer when neither is.
PlayerStart StartPlayer(const std::wstring& entry, PlayerChoice choice = PlayerChoice::kMediaPlayer);

// The same with this program and its arguments around the entry.
Outcome StartPlayerCommand(const PlayerCommand& player, const std::wstring& entry);

// The same with another program in the player's place.
Outcome StartPlayerProgram(const std::wstring& programPath, const std::wstring& entry);

}  // namespace orvelle
