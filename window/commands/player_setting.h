// Which player "Play selected MP3" and "Play All" start, kept for the user from one start to
// the next (HKEY_CURRENT_USER\Software\Orvelle, value PlayInMediaPlayer: "1" or "0").
#pragma once

#include <windows.h>

#include "platform/player_search.h"

namespace orvelle {

// As the user last chose; Windows Media Player when nothing, or nothing readable, is kept (so
// it plays at first where it is there, and the type's program where it is not).
PlayerChoice KeptPlayerChoice();
// The system's error code when it could not be kept, ERROR_SUCCESS otherwise.
DWORD KeepPlayerChoice(PlayerChoice choice);

}  // namespace orvelle
