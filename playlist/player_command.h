// The command line that hands one entry to the player, and how Windows programs split one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// The arguments of a command line as the C runtime splits it for main(). The first one, the
// program, ends at the first blank or tab outside double quotes, and its quotes only group.
// In the others, 2n backslashes and a quote give n backslashes and open or close a quoted
// part, 2n+1 backslashes and a quote give n backslashes and a quote, other backslashes are
// themselves, and two quotes inside a quoted part give one quote.
std::vector<std::string> SplitWindowsCommandLine(std::string_view commandLine);

}  // namespace orvelle
