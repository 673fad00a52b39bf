// Which program plays an entry, found as Windows finds it.
#pragma once

#include <optional>
#include <string>

#include "playlist/association_command.h"

namespace orvelle {

// Who plays an entry: Windows Media Player where it is there, or the program Windows opens the
// entry's type of file with.
enum class PlayerChoice { kMediaPlayer, kTypesProgram };

// A program, by its full path, and the arguments around the entry's place. Opened by the shell
// (ShellExecuteEx on the entry, as a double click in Explorer opens it), the program is the one
// the type's command names, or empty when the type's handler has no command (a packaged app's).
struct PlayerCommand {
  std::wstring program;
  AssociationCommand arguments;
  bool openedByTheShell = false;
};

// Windows Media Player where Windows registers it ("wmplayer.exe" under App Paths, for the
// user, then for the machine), else in its folder under Program Files. Nothing when it is not
// on this computer.
std::optional<std::wstring> FindMediaPlayer();

// The program that plays the entry: Windows Media Player when chosen; where it is not chosen or
// not there and the entry is an audio file or an M3U playlist by its extension, the program
// Windows opens that type of file with, when its command can be used safely (or the type's
// handler has none). Any other entry goes to no program of its type.
std::optional<PlayerCommand> FindPlayer(const std::wstring& entry,
                                        PlayerChoice choice = PlayerChoice::kMediaPlayer);

}  // namespace orvelle
