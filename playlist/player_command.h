// The command line that hands one entry to the player.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvelle {

// The player is always this program; it is looked up nowhere else.
inline constexpr std::string_view kPlayerPath =
    "C:\\Program Files\\Windows Media Player\\wmplayer.exe";

// Windows starts a program with a command line of at most 32,767 characters, its ending NUL
// counted. The line is ANSI; a character takes at least one byte, so bytes are counted.
inline constexpr size_t kLongestCommandLine = 32766;

// The argument in double quotes, escaped so that a Windows program's start-up code splits it
// back into exactly this text: backslashes before a quote and before the closing quote are
// doubled, a quote is escaped with a backslash.
std::string QuoteArgument(std::string_view argument);

enum class CommandLineFault { kNone, kTooLong, kHoldsNul };

struct CommandLine {
  std::string text;  // empty when there is a fault
  CommandLineFault fault = CommandLineFault::kNone;
};

// The program's path in double quotes, a blank and the entry as its one argument; for an
// ordinary path, the entry simply in double quotes. The program's path holds no quote, as no
// Windows path does. An entry with a NUL cannot be passed: the line would end there.
CommandLine PlayerCommandLine(std::string_view programPath, std::string_view entry);

}  // namespace orvelle
