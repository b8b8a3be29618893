; The per-user installer of Varnok for Windows x64: varnok.exe and the READMEs into
; %LOCALAPPDATA%\Programs\Varnok, a Start-menu shortcut, an uninstaller and its entry among the
; installed apps, all under the current user: no administrator rights. /S installs silently.
; Built by cmake/WindowsPackage.cmake:
;   makensis -DVERSION=1.0.0 -DPROGRAM_DIR=<folder with varnok.exe and the READMEs>
;            -DICON=varnok.ico -DOUTFILE=<installer.exe> varnok.nsi
Unicode true
!include LogicLib.nsh
!include WinVer.nsh
!include x64.nsh
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Varnok"

Name "Varnok ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Varnok"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; varnok.exe is a 64-bit program for Windows 7 SP1 and later. This installer is one too, so on
; 32-bit Windows, Windows itself refuses to start it; on an older 64-bit Windows it says why and
; installs nothing (exit code 2; silently, /S, only the exit code).
Function .onInit
  SetShellVarContext current
  StrCpy $0 ""
  ${IfNot} ${AtLeastWin7}
    StrCpy $0 "old"
  ${ElseIf} ${IsWin7}
  ${AndIfNot} ${AtLeastServicePack} 1
    StrCpy $0 "old"
  ${EndIf}
  ${IfNot} ${RunningX64}
    StrCpy $0 "32-bit"
  ${EndIf}
  ${If} $0 != ""
    MessageBox MB_OK|MB_ICONSTOP "Varnok 需要 64 位 Windows 7 SP1 或更高版本。$\r$\nVarnok needs 64-bit Windows 7 SP1 or later." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "${PROGRAM_DIR}\varnok.exe"
  File "${PROGRAM_DIR}\README.md"
  File "${PROGRAM_DIR}\engineering.md"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Varnok.lnk" "$INSTDIR\varnok.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Varnok"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Varnok developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\varnok.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Varnok.lnk"
  Delete "$INSTDIR\varnok.exe"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\engineering.md"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
