/*
 * Builds the player's command line through AssociationCommandLine, with no arguments around the
 * entry.
 */
#include "player_command.h"

#include "association_command.h"

#include <utility>

namespace orvelle {

Utf16 QuoteArgument(Utf16View argument) {
  Utf16 quoted(1, '"');
  size_t backslashes = 0;
  for (Utf16Unit c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes wait until the next unit is known: two before a quote become five, two before a
    // letter stay two.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

CommandLine PlayerCommandLine(Utf16View programPath, Utf16View entry) {
  return AssociationCommandLine(programPath, AssociationCommand{}, entry);
}

}  // namespace orvelle
