// OLE for the program's one thread: start-up and shut-down.
#pragma once

#include <windows.h>

// Initialises OLE for the program's one thread; the failure when it cannot be.
HRESULT AfxOleInit();
// Undoes AfxOleInit at the end of the program, withdrawing the class objects first; harmless
// when it failed.
void AfxOleTerm();
