// Identifiers of Orvelle's resources, its controls and its commands.
#pragma once

#define IDD_ABOUT 100
#define IDP_OLE_FAILED 100
#define IDS_ABOUT_ENTRY 101
#define IDD_PLAYLIST_DIALOG 102
#define IDI_APPICON 128
#define IDR_PLAYLIST_MENU 134
#define IDB_BANNER 141
#define IDR_PLAYLIST_ACCELERATORS 160

#define IDC_DELETE_SELECTED 1007
#define IDC_BROWSE_MP3 1008
#define IDC_CLEAR_LIST 1011
#define IDC_PLAYLIST 1012
#define IDC_PLAY_SELECTED 1013
#define IDC_ABOUT_ICON 1015
#define IDC_ABOUT_CREDIT 1016
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#define ID_FILE_OPEN_LIST 32776
#define ID_FILE_SAVE_LIST 32777
#define ID_FILE_IMPORT_M3U 32778
#define ID_FILE_QUIT 32779
#define ID_HELP_ABOUT 32780
#define ID_FILE_EXPORT_M3U 32781

// The About entry of the system menu.
#define IDM_ABOUT 0x0010
