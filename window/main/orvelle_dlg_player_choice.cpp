// The List menu's "Play in Windows Media Player": checked, Play and Play All start that player;
// unchecked, the program Windows opens the file's type with. Kept for the user.
#include "orvelle_dlg.h"

#include "command_failures.h"
#include "platform/player_search.h"
#include "res/resource.h"
#include "user_messages.h"
#include "window/commands/player_setting.h"

void COrvelleDlg::TakeKeptPlayerChoice() { m_playerChoice = orvelle::KeptPlayerChoice(); }

// Asked each time the menu opens: the player may have been added or removed meanwhile. Where it
// is not there, the type's program plays whatever is kept, and the item says so, greyed.
void COrvelleDlg::ShowPlayerChoice(HMENU menu) {
  const bool there = orvelle::FindMediaPlayer().has_value();
  const bool checked = there && m_playerChoice == orvelle::PlayerChoice::kMediaPlayer;
  ::CheckMenuItem(menu, ID_LIST_PLAY_IN_WMP, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
  ::EnableMenuItem(menu, ID_LIST_PLAY_IN_WMP, MF_BYCOMMAND | (there ? MF_ENABLED : MF_GRAYED));
}

void COrvelleDlg::OnPlayInMediaPlayer() {
  if (!orvelle::FindMediaPlayer()) return;
  m_playerChoice = m_playerChoice == orvelle::PlayerChoice::kMediaPlayer
                       ? orvelle::PlayerChoice::kTypesProgram
                       : orvelle::PlayerChoice::kMediaPlayer;
  if (const HMENU menu = ::GetMenu(m_hWnd)) ShowPlayerChoice(menu);
  const DWORD failed = orvelle::KeepPlayerChoice(m_playerChoice);
  if (failed != ERROR_SUCCESS) {
    orvelle::ReportFailure(orvelle::kChoiceNotKeptMessage +
                           orvelle::ReasonText(orvelle::SystemFailure(failed)));
  }
}
