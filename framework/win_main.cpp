/*
 * The entry point Windows calls; it goes straight to AfxWinMain.
 */
#include "win_app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return AfxWinMain(); }
