// OLE for the program's one thread: start-up and shut-down, and the count of what clients
// hold of this copy.
#pragma once

#include <windows.h>

// Initialises OLE for the program's one thread; false when it cannot be.
BOOL AfxOleInit();
// Undoes AfxOleInit at the end of the program; harmless when it failed.
void AfxOleTerm();

// Counts the live automation objects and the clients' locks on the server; when the count
// falls back to zero, the application hears OnLastObjectReleased.
void AfxOleLockApp();
void AfxOleUnlockApp();
