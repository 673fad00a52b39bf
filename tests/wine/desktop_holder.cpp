// Keeps the desktop of a Wine session up for as long as the session runs: started by
// hold_desktop (scripts/lib.sh) as the session begins, ended with its wineserver.
//
// Wine starts the desktop's own process (explorer.exe /desktop) from the first program that
// asks for the desktop window, as a child that inherits that program's stderr, and ends it a
// second after the last other program has left the desktop. Started by a test, it holds the
// test's output open for as long as other tests keep the desktop busy, and ctest, which waits
// for that output to close, waits for a test that passed long ago until its time limit.
// Started from here, it writes to the session's log, and with this program on the desktop
// throughout it never ends before the session does.
#include <windows.h>

#include <cstdio>

int main() {
  if (!::GetDesktopWindow()) return 1;  // the desktop's process starts now, from here
  std::puts("desktop held");
  std::fflush(stdout);
  ::Sleep(INFINITE);
}
