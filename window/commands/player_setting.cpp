/*
 * Keeps the choice of player as one per-user switch: on stands for Windows Media Player, off for
 * the type's program, and both functions share its name.
 */
#include "player_setting.h"

#include "platform/user_settings.h"

namespace orvelle {
namespace {
constexpr wchar_t kPlayInMediaPlayerValue[] = L"PlayInMediaPlayer";
}  // namespace

PlayerChoice KeptPlayerChoice() {
  return ReadUserSwitch(kPlayInMediaPlayerValue) ? PlayerChoice::kMediaPlayer
                                                 : PlayerChoice::kTypesProgram;
}

DWORD KeepPlayerChoice(PlayerChoice choice) {
  return WriteUserSwitch(kPlayInMediaPlayerValue, choice == PlayerChoice::kMediaPlayer);
}

}  // namespace orvelle
