#include "player_launch.h"

#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include "playlist/player_command.h"
#include "system_error.h"
#include "win32/unique_process_information.h"

namespace orvelle {

namespace {

Outcome NoPlayer(PlayerChoice choice) {
  const bool mediaPlayerLeftOut = choice == PlayerChoice::kTypesProgram && FindMediaPlayer();
  return Outcome::Failed(mediaPlayerLeftOut ? Failure::kNoTypesProgram : Failure::kNoPlayer);
}

// The entry opened as Explorer opens it on a double click: its type's default verb, whatever
// runs it (its command, or a packaged app's DelegateExecute class). The shell shows no box of
// its own; the caller says what went wrong. It finishes here (SEE_MASK_NOASYNC): a handler
// the shell runs through COM needs this thread's apartment, which the window's thread keeps.
Outcome OpenWithTheShell(const std::wstring& entry) {
  if (entry.find(L'\0') != std::wstring::npos) return Outcome::Failed(Failure::kEntryHoldsNul);
  SHELLEXECUTEINFOW open{};
  open.cbSize = sizeof open;
  open.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  open.lpFile = entry.c_str();
  open.nShow = SW_SHOWNORMAL;
  if (::ShellExecuteExW(&open)) return Outcome::Success();
  DWORD error = ::GetLastError();
  // Without an error of its own, the old result code says why; those below 32 are errors.
  if (error == ERROR_SUCCESS) {
    const INT_PTR code = reinterpret_cast<INT_PTR>(open.hInstApp);
    error = code == SE_ERR_NOASSOC            ? ERROR_NO_ASSOCIATION
            : code > 0 && code <= 32          ? DWORD(code)
                                              : ERROR_GEN_FAILURE;
  }
  return SystemFailure(error);
}

}  // namespace

PlayerStart StartPlayer(const std::wstring& entry, PlayerChoice choice) {
  std::optional<PlayerCommand> player = FindPlayer(entry, choice);
  if (!player) return {{}, NoPlayer(choice)};
  Outcome outcome =
      player->openedByTheShell ? OpenWithTheShell(entry) : StartPlayerCommand(*player, entry);
  if (outcome.failure == Failure::kSystem && outcome.error == ERROR_NO_ASSOCIATION)
    return {{}, NoPlayer(choice)};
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
  // Without this flag Windows ignores wShowWindow.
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
