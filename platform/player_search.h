// Which program plays an entry, found as Windows finds it.
#pragma once

#include <optional>
#include <string>

#include "playlist/association_command.h"

namespace orvelle {

// A program, by its full path, and the arguments around the entry's place.
struct PlayerCommand {
  std::wstring program;
  AssociationCommand arguments;
};

// Windows Media Player where Windows registers it ("wmplayer.exe" under App Paths, for the
// user, then for the machine), else in its folder under Program Files. Nothing when it is not
// on this computer.
std::optional<std::wstring> FindMediaPlayer();

// The program that plays the entry: Windows Media Player; where there is none and the entry is
// an audio file or an M3U playlist by its extension, the program Windows opens that type of file
// with, when its command can be used safely. Any other entry goes to no program of its type.
std::optional<PlayerCommand> FindPlayer(const std::wstring& entry);

}  // namespace orvelle
