/*
 * Joins giving a command, waiting for the window it opens and answering that window into single
 * steps. Steps that name a file go through FileDialogOf, and those that confirm a question go
 * through QuestionOf, which checks the wording before anything is pressed. WaitUntilIdle is for
 * work that ends without a dialog, and uses LongWorkWindowOf to see whether the progress window is
 * still there. What goes wrong is thrown by Fail, which ends the step.
 */
#include "tests/driver/user_steps.h"

#include <chrono>

namespace orvelle::e2e {
namespace {

// Waiting for either kind lets an unexpected message box end the wait at once, with its text at
// hand, instead of running into the timeout.
bool IsFileDialogOrMessageBox(HWND dialog) { return IsFileDialog(dialog) || IsMessageBox(dialog); }

MessageBoxWindow QuestionOf(RunningOrvelle& orvelle, const Command& command,
                            const std::string& question, Duration patience) {
  orvelle.Give(command);
  MessageBoxWindow box = WaitForMessageBox(orvelle.Process(), patience);
  // The text has to match exactly before the caller gets the box, so Yes is never pressed on some
  // other question.
  if (box.Text() != question)
    Fail(command.name + std::string(" shows \"") + box.Text() + "\" instead of its question");
  return box;
}

}  // namespace

std::string CouldNotOpenMessage(const std::string& path, const std::string& reason) {
  return "The file \"" + path + "\" could not be opened.\n\n" + reason;
}

std::string NotSavedMessage(const std::string& path, const std::string& reason) {
  return "The playlist was not saved to \"" + path + "\".\n\n" + reason;
}

FileDialogWindow FileDialogOf(RunningOrvelle& orvelle, const Command& command, Duration patience) {
  orvelle.Give(command);
  HWND shown = orvelle.Process().WaitForDialog(std::string("the file dialog of ") + command.name,
                                               IsFileDialogOrMessageBox, patience);
  if (!IsFileDialog(shown))
    Fail("a message box says \"" + MessageBoxWindow(shown).Text() + "\" where " + command.name +
         " should show its file dialog");
  return FileDialogWindow(shown);
}

void ChooseFile(RunningOrvelle& orvelle, const Command& command, const std::string& path,
                Duration patience) {
  NameFile(orvelle.Process(), FileDialogOf(orvelle, command, patience), command, path);
}

// The file is read only after the window has gone idle, as naming it in the dialog merely starts
// the save. `patience` applies to each wait separately, not to the step as a whole.
std::string SaveAndRead(RunningOrvelle& orvelle, const std::string& path, Duration patience) {
  ChooseFile(orvelle, kSave, path, patience);
  WaitUntilIdle(orvelle, patience);
  return ReadBytes(path);
}

std::string TakeMessage(RunningOrvelle& orvelle, Duration patience) {
  const MessageBoxWindow box = WaitForMessageBox(orvelle.Process(), patience);
  // The text is taken before the press, since the box and its controls go away once it is
  // answered.
  std::string text = box.Text();
  box.Press(IDOK);
  return text;
}

void ClearList(RunningOrvelle& orvelle, Duration patience) {
  QuestionOf(orvelle, kClear, "Are you sure you want to clear the MP3 list?", patience)
      .Press(IDYES);
}

void Quit(RunningOrvelle& orvelle, Duration patience) {
  constexpr Command kQuit{"Quit", ID_FILE_QUIT, false};
  QuestionOf(orvelle, kQuit, "Are you sure you want to quit?", patience).Press(IDYES);
  orvelle.Process().WaitForExit(patience);
}

// Each of the two messages and the final wait gets the full `patience`, so the call can last about
// three times as long before it fails.
void WaitUntilIdle(RunningOrvelle& orvelle, Duration patience) {
  // A message sent to the window comes before those posted to it (a command chosen from the
  // menu): answered once, then again a moment later, the window has taken the commands
  // posted before, and any long work one started has its progress window.
  for (int round = 0; round < 2; ++round) {
    if (round > 0) ::Sleep(30);
    DWORD_PTR unused = 0;
    if (!::SendMessageTimeoutW(orvelle.Window(), WM_NULL, 0, 0, SMTO_NORMAL,
                               UINT(patience.count()), &unused))
      Fail("the window did not answer within " + std::to_string(patience.count()) + " ms");
  }
  // The window answers while its long work runs: done once its progress window, hidden for
  // the first half second, has gone too.
  WaitFor("the window's long work to end", [&] { return !LongWorkWindowOf(orvelle); }, patience);
}

// WM_NULL asks nothing of the window, so the time measured is mostly how long its thread takes to
// get round to a message. The clock is a steady one, which a change of the system time does not
// disturb.
double AnswerTime(HWND window, Duration bound) {
  const auto sent = std::chrono::steady_clock::now();
  DWORD_PTR unused = 0;
  if (!::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, UINT(bound.count()), &unused))
    Fail("the window did not answer within " + std::to_string(bound.count()) + " ms");
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count();
}

HWND LongWorkWindowOf(const RunningOrvelle& orvelle) { return LongWorkWindowOf(orvelle.Process(), orvelle.Window()); }

HWND LongWorkWindowOf(const Program& program, HWND main) {
  // Its two lines are static text: the file dialogs' own controls of those ids are check boxes.
  auto isLine = [](HWND window, int id) {
    const HWND line = ::GetDlgItem(window, id);
    wchar_t name[16] = {};
    // Window class names ignore case, hence the comparison that does too. A name too long for the
    // buffer is cut to 15 characters and so cannot be taken for "Static".
    return line && ::GetClassNameW(line, name, 16) && ::lstrcmpiW(name, L"Static") == 0;
  };
  // Visibility is not asked about, because the progress window exists for a while before it is
  // shown and the work already counts as running then.
  for (HWND window : program.TopLevelWindows())
    if (Owner(window) == main && isLine(window, IDC_WORK_COUNT) &&
        isLine(window, IDC_WORK_WHERE))
      return window;
  return nullptr;
}

UINT ListMenuState(const RunningOrvelle& orvelle, int id) {
  for (const MenuItem& menu : MenuBarOf(orvelle.Window())) {
    for (const MenuItem& item : menu.items)
      if (item.id == UINT(id)) return item.state & (MF_CHECKED | MF_GRAYED);
  }
  Fail("the menu bar has no item " + std::to_string(id));
}

// Alt+L opens the menu, and waiting for the popup makes sure the window has handled the opening.
// The state is read before the menu is closed again.
UINT ListMenuStateWhenOpened(const RunningOrvelle& orvelle, int id) {
  TypeOnKeyboard(orvelle.Window(), {'L'}, {VK_MENU});
  const HWND popup = WaitForMenuPopup(orvelle.Process());
  const UINT state = ListMenuState(orvelle, id);
  CloseMenu(orvelle.Window(), popup);
  return state;
}

}  // namespace orvelle::e2e
