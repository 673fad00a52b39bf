#include "player_launch.h"

#include <windows.h>

#include "playlist/player_command.h"
#include "system_error.h"
#include "win32/unique_process_information.h"

namespace orvelle {

PlayerStart StartPlayer(const std::wstring& entry) {
  std::optional<PlayerCommand> player = FindPlayer(entry);
  if (!player) return {{}, Outcome::Failed(Failure::kNoPlayer)};
  Outcome outcome = StartPlayerCommand(*player, entry);
  return {std::move(player->program), std::move(outcome)};
}

Outcome StartPlayerProgram(const std::wstring& programPath, const std::wstring& entry) {
  return StartPlayerCommand({programPath, {}}, entry);
}

Outcome StartPlayerCommand(const PlayerCommand& player, const std::wstring& entry) {
  CommandLine commandLine = AssociationCommandLine(player.program, player.arguments, entry);
  switch (commandLine.fault) {
    case CommandLineFault::kNone:
      break;
    case CommandLineFault::kTooLong:
      return Outcome::Failed(Failure::kEntryTooLong);
    case CommandLineFault::kHoldsNul:
      return Outcome::Failed(Failure::kEntryHoldsNul);
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  afx::UniqueProcessInformation started;
  // Naming the program as well keeps Windows from trying "C:\Program.exe" and the like. The
  // wide call may write into the command line, which is ours to give.
  if (!::CreateProcessW(player.program.c_str(), &commandLine.text[0], nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, started.Put())) {
    return LastErrorFailure();
  }
  return Outcome::Success();
}

}  // namespace orvelle
