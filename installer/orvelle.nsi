; The Orvelle installer: for the current user, with no administrator rights, into the user's
; programs folder, with a Start menu shortcut, an entry in "Apps & features" and an
; uninstaller. It installs the x64 build on 64-bit Windows and the x86 build on 32-bit Windows.
; /S installs silently. Built by scripts/release.sh:
;   makensis -DVERSION=1.0.0.0 -DPUBLISHER=... -DCOPYRIGHT=... -DSTAGE=<folder holding the x86
;            Orvelle.exe, README.txt, LICENSE.txt and TagLib-LICENSE.txt> -DSTAGE_X64=<the same
;            of the x64 build> -DOUTFILE=<setup.exe> orvelle.nsi

!ifndef VERSION | PUBLISHER | COPYRIGHT | STAGE | STAGE_X64 | OUTFILE
  !error "Build the installer with scripts/release.sh"
!endif

; The version the installer announces is the one both builds of the program carry.
!getdllversion "${STAGE}/Orvelle.exe" exe_version_
!if "${exe_version_1}.${exe_version_2}.${exe_version_3}.${exe_version_4}" != "${VERSION}"
  !error "Orvelle.exe carries version ${exe_version_1}.${exe_version_2}.${exe_version_3}.${exe_version_4}, the release is ${VERSION}"
!endif
!getdllversion "${STAGE_X64}/Orvelle.exe" exe64_version_
!if "${exe64_version_1}.${exe64_version_2}.${exe64_version_3}.${exe64_version_4}" != "${VERSION}"
  !error "The x64 Orvelle.exe carries version ${exe64_version_1}.${exe64_version_2}.${exe64_version_3}.${exe64_version_4}, the release is ${VERSION}"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvelle"
; The automation class the program registers at every start and never removes, with the type
; library it carries and the interface that library describes (app/orvelle.idl).
!define PROGID "Orvelle.Application"
!define CLSID "{6E0B3B8A-4F1D-4C84-9C3E-2B7A51D0C9E1}"
!define LIBID "{0E740FBB-0F61-49D5-B129-A59B668583E1}"
!define IID "{C5A1F7D2-8B34-4E6A-A1F0-3D9B27E4C610}"
; "Open with" for M3U playlists: a file type of Orvelle's own, which each extension lists among
; the programs that may open it, and the program's own entry. The extensions' default program,
; their (Default) values, is never written: it stays the user's choice.
!define PLAYLIST_PROGID "Orvelle.Playlist"
!define CLASSES "Software\Classes"
!define APPLICATION_KEY "${CLASSES}\Applications\Orvelle.exe"
; SHChangeNotify's event for a change of file associations, told by no item in particular.
!define SHCNE_ASSOCCHANGED 0x08000000
!define SHCNF_IDLIST 0

Unicode true
SetCompressor /SOLID lzma
; The manifest NSIS writes names its maker; setup.manifest, which names only Orvelle, takes
; its place. It asks for no administrator rights (level asInvoker, what
; "RequestExecutionLevel user" writes) and for the common controls 6 ("XPStyle on").
; With these three settings NSIS writes no manifest of its own (XPStyle: after the pages).
RequestExecutionLevel none
ManifestSupportedOS none
PEAddResource /OVERWRITE "setup.manifest" "#24" "#1"

Name "Orvelle"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Orvelle"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Orvelle ${VERSION}"

!include MUI2.nsh
!include FileFunc.nsh
!include x64.nsh

!define MUI_ICON "..\res\orvelle.ico"
!define MUI_UNICON "..\res\orvelle.ico"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Setup will install Orvelle ${VERSION} for you alone, into your own programs folder. It needs no administrator rights.$\r$\n$\r$\nClick Next to continue."
!define MUI_FINISHPAGE_RUN "$INSTDIR\Orvelle.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Orvelle"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
XPStyle off

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Orvelle"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Orvelle ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

; Explorer shows "Open with" entries from what it read before: it reads them again when told.
!macro TellTheShellAssociationsChanged
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i ${SHCNF_IDLIST}, p 0, p 0)'
!macroend

; A running Orvelle holds Orvelle.exe: it could be neither replaced nor removed. Each copy's
; window (its main window, or the hidden one of a copy a script started) is asked for by its
; title; the user is asked to close it, and a silent run (/S) ends it itself.
!define ORVELLE_WINDOW_TITLE "Orvelle"
!macro CloseRunningOrvelle UN
Function ${UN}CloseRunningOrvelle
  again:
    FindWindow $0 "#32770" "${ORVELLE_WINDOW_TITLE}"
    StrCmp $0 0 done
    IfSilent end_it
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Orvelle is running. Close it, then press Retry." IDRETRY again
    Abort
  end_it:
    System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r1)'
    ; PROCESS_TERMINATE | SYNCHRONIZE
    System::Call 'kernel32::OpenProcess(i 0x00100001, i 0, i r1) p .r2'
    IntPtrCmp $2 0 gone
    System::Call 'kernel32::TerminateProcess(p r2, i 1)'
    System::Call 'kernel32::WaitForSingleObject(p r2, i 5000)'
    System::Call 'kernel32::CloseHandle(p r2)'
  gone:
    ; The same window again means it cannot be ended: nothing more to try.
    FindWindow $3 "#32770" "${ORVELLE_WINDOW_TITLE}"
    StrCmp $3 $0 done again
  done:
FunctionEnd
!macroend
!insertmacro CloseRunningOrvelle ""
!insertmacro CloseRunningOrvelle "un."

Function .onInit
  Call CloseRunningOrvelle
FunctionEnd

Function un.onInit
  Call un.CloseRunningOrvelle
FunctionEnd

; The extension lists Orvelle's file type and Orvelle lists the extension: an empty value each.
!macro OfferToOpen EXTENSION
  WriteRegNone HKCU "${CLASSES}\${EXTENSION}\OpenWithProgids" "${PLAYLIST_PROGID}"
  WriteRegStr HKCU "${APPLICATION_KEY}\SupportedTypes" "${EXTENSION}" ""
!macroend

Section "Orvelle"
  SetOutPath "$INSTDIR"
  ; The build for the system's processor; both read the same registry and files.
  ${If} ${RunningX64}
    File "${STAGE_X64}/Orvelle.exe"
    File "${STAGE_X64}/TagLib-LICENSE.txt"
  ${Else}
    File "${STAGE}/Orvelle.exe"
    File "${STAGE}/TagLib-LICENSE.txt"
  ${EndIf}
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; Started from the Start menu, the program's file dialogs open in the user's documents,
  ; so that playlists are saved there and not among the program's files.
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\Orvelle.lnk" "$INSTDIR\Orvelle.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Orvelle"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Orvelle.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  WriteRegStr HKCU "${CLASSES}\${PLAYLIST_PROGID}" "" "M3U playlist"
  WriteRegStr HKCU "${CLASSES}\${PLAYLIST_PROGID}\DefaultIcon" "" "$INSTDIR\Orvelle.exe,0"
  WriteRegStr HKCU "${CLASSES}\${PLAYLIST_PROGID}\shell\open\command" "" '"$INSTDIR\Orvelle.exe" "%1"'
  WriteRegStr HKCU "${APPLICATION_KEY}" "FriendlyAppName" "Orvelle"
  WriteRegStr HKCU "${APPLICATION_KEY}\shell\open\command" "" '"$INSTDIR\Orvelle.exe" "%1"'
  ; Several playlists opened at once go to one copy, all of them.
  WriteRegStr HKCU "${CLASSES}\${PLAYLIST_PROGID}\shell\open" "MultiSelectModel" "Player"
  WriteRegStr HKCU "${APPLICATION_KEY}\shell\open" "MultiSelectModel" "Player"
  !insertmacro OfferToOpen ".m3u"
  !insertmacro OfferToOpen ".m3u8"
  !insertmacro TellTheShellAssociationsChanged
SectionEnd

; The automation entries the program writes at every start, in the current view of the
; registry. Where HKEY_CLASSES_ROOT does not show the per-user classes (Wine), the program wrote
; a copy there too; on Windows those keys are gone with the per-user ones already.
!macro RemoveAutomationEntries
  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegKey HKCU "Software\Classes\CLSID\${CLSID}"
  DeleteRegKey HKCU "Software\Classes\TypeLib\${LIBID}"
  DeleteRegKey HKCU "Software\Classes\Interface\${IID}"
  DeleteRegKey HKCR "${PROGID}"
  DeleteRegKey HKCR "CLSID\${CLSID}"
  DeleteRegKey HKCR "TypeLib\${LIBID}"
  DeleteRegKey HKCR "Interface\${IID}"
!macroend

Section "Uninstall"
  ; Only the files the installer put here: playlists the user saved in this folder stay,
  ; and so does the folder then.
  Delete "$INSTDIR\Orvelle.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\TagLib-LICENSE.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  ; The playlists Play All wrote for the player.
  RMDir /r "$TEMP\Orvelle plays"

  Delete "$SMPROGRAMS\Orvelle.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The user's settings of the program: where its window stood.
  DeleteRegKey HKCU "Software\Orvelle"

  ; On 64-bit Windows each build writes its class, interface and library in its own view of
  ; the classes, and the interface and library in the other one too, for clients of the other
  ; bitness: all of it goes from both views. A 32-bit Windows has one view, and the second
  ; round changes nothing.
  !insertmacro RemoveAutomationEntries
  SetRegView 64
  !insertmacro RemoveAutomationEntries
  SetRegView default

  ; Only Orvelle's own value in each extension's list: the other programs' stay, and so does
  ; the extension's default program.
  DeleteRegValue HKCU "${CLASSES}\.m3u\OpenWithProgids" "${PLAYLIST_PROGID}"
  DeleteRegValue HKCU "${CLASSES}\.m3u8\OpenWithProgids" "${PLAYLIST_PROGID}"
  DeleteRegKey HKCU "${CLASSES}\${PLAYLIST_PROGID}"
  DeleteRegKey HKCU "${APPLICATION_KEY}"
  !insertmacro TellTheShellAssociationsChanged
SectionEnd
