// The command line that hands one entry to the player.
#pragma once

#include <cstddef>
#include <string_view>

#include "utf16.h"

namespace orvelle {

// Where Windows Media Player usually is. The program looks for it where Windows registers it
// first, and under Program Files wherever that is.
inline constexpr std::string_view kPlayerPath =
    "C:\\Program Files\\Windows Media Player\\wmplayer.exe";

// Windows starts a program with a command line of at most 32,767 UTF-16 units, its ending NUL
// counted.
inline constexpr size_t kLongestCommandLine = 32766;

// The argument in double quotes, escaped so that a Windows program's start-up code splits it
// back into exactly this text: backslashes before a quote and before the closing quote are
// doubled, a quote is escaped with a backslash.
Utf16 QuoteArgument(Utf16View argument);

enum class CommandLineFault { kNone, kTooLong, kHoldsNul };

struct CommandLine {
  Utf16 text;  // empty when there is a fault
  CommandLineFault fault = CommandLineFault::kNone;
};

// The program's path in double quotes, a blank and the entry as its one argument; for an
// ordinary path, the entry simply in double quotes. The program's path holds no quote, as no
// Windows path does. An entry with a NUL cannot be passed: the line would end there.
CommandLine PlayerCommandLine(Utf16View programPath, Utf16View entry);

}  // namespace orvelle
