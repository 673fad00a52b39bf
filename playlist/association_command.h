// The command Windows keeps for opening a type of file ("open" in its association), taken
// apart into the one program it names and the arguments around the file's place, so that an
// entry goes to that program as exactly one argument and no other program can run instead.
#pragma once

#include <optional>

#include "player_command.h"
#include "utf16.h"

namespace orvelle {

struct AssociationCommand {
  Utf16 program;  // as the command writes it, without quotes; may hold %VARIABLES%
  Utf16 before;   // the arguments before the entry's place, each followed by a blank
  Utf16 after;    // the arguments after it, each preceded by a blank
};

// The command taken apart, or nothing when it cannot be used safely. The program is the
// command's first part: in double quotes, or else up to the first blank after ".exe" (so an
// unquoted "C:\Program Files\P\p.exe %1" names that program and never "C:\Program"), or the
// whole command when it has no blank. The entry goes where the first %1, %L or %V stands alone
// or in quotes, or after the arguments when there is none; %* and %2 to %9 stand for nothing
// and go; %% is a percent sign. A command whose entry would not be one whole argument (a
// placeholder inside a longer argument, a second one, a placeholder of any other kind, an
// unclosed, escaped or doubled quote) is refused.
std::optional<AssociationCommand> ParseAssociationCommand(Utf16View command);

// Whether a program path names one file for certain: a full path on a drive or a share, with
// no placeholder, variable or quote left in it. The system searches for any other name.
bool IsFixedProgramPath(Utf16View path);

// The command line that starts the program with the arguments around the entry, which is
// quoted as QuoteArgument does; the same faults as PlayerCommandLine.
CommandLine AssociationCommandLine(Utf16View programPath, const AssociationCommand& command,
                                   Utf16View entry);

}  // namespace orvelle
