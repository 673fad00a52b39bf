// How the C runtime splits a command line, as the oracle for the player's command line.
#pragma once

#include <vector>

#include "playlist/utf16.h"

namespace orvelle::test {

// The arguments of a command line as the C runtime splits it for main(). The first one, the
// program, ends at the first blank or tab outside double quotes, and its quotes only group.
// In the others, 2n backslashes and a quote give n backslashes and open or close a quoted
// part, 2n+1 backslashes and a quote give n backslashes and a quote, other backslashes are
// themselves, and two quotes inside a quoted part give one quote.
std::vector<Utf16> SplitWindowsCommandLine(Utf16View commandLine);

}  // namespace orvelle::test
