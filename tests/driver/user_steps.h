// Steps of a user at Orvelle's window for the tests of hostile files, faults and endurance,
// built on RunningOrvelle. A step waits for the dialog its command opens, and the program
// opens it only once the work before is done, so every step also waits for the one before:
// `patience` is how long that work may take.
#pragma once

#include <string>

#include "tests/driver/running_orvelle.h"
#include "tests/support/folder_listing.h"

namespace orvelle::e2e {

// The texts the program tells the user when a file cannot be read or written.
std::string CouldNotOpenMessage(const std::string& path, const std::string& reason);
std::string NotSavedMessage(const std::string& path, const std::string& reason);
using test::FilesIn;
using test::ShownReason;

// Gives the command and waits for its file dialog; a message box instead fails with its text.
FileDialogWindow FileDialogOf(RunningOrvelle& orvelle, const Command& command,
                              Duration patience = kWait);
// Gives the command and names the file in its dialog.
void ChooseFile(RunningOrvelle& orvelle, const Command& command, const std::string& path,
                Duration patience = kWait);
// "Save mp3.txt" to the file; the file's bytes once the window has done with it.
std::string SaveAndRead(RunningOrvelle& orvelle, const std::string& path,
                        Duration patience = kWait);
// The next message box's text; the box is answered with OK.
std::string TakeMessage(RunningOrvelle& orvelle, Duration patience = kWait);
// "Clear MP3 List", answered Yes.
void ClearList(RunningOrvelle& orvelle, Duration patience = kWait);
// Quit, answered Yes; fails unless the program then ends.
void Quit(RunningOrvelle& orvelle, Duration patience = kWait);
// Waits as long as `patience` for the window to answer a message and for its long work, if
// any, to end.
void WaitUntilIdle(RunningOrvelle& orvelle, Duration patience);
// How long the window takes to answer a message sent to it now, in milliseconds; fails when
// it does not within `bound`.
double AnswerTime(HWND window, Duration bound);
// Whether a List menu item shows checked and greyed (MF_CHECKED, MF_GRAYED), as the menu bar
// holds it; not whether the mouse, wherever it was left, lights it up.
UINT ListMenuState(const RunningOrvelle& orvelle, int id);
// The same once the List menu has been opened from the keyboard (and closed again), as the
// window sets its items each time it opens.
UINT ListMenuStateWhenOpened(const RunningOrvelle& orvelle, int id);
// The progress window of the window's long work, shown or still hidden; null when none runs.
HWND LongWorkWindowOf(const RunningOrvelle& orvelle);
// The same for a copy the test started itself, whose main window is `window`.
HWND LongWorkWindowOf(const Program& program, HWND window);

}  // namespace orvelle::e2e
