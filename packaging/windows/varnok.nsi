; The per-user installer of Varnok for Windows x64: varnok.exe and the READMEs into
; %LOCALAPPDATA%\Programs\Varnok, a Start-menu shortcut, an uninstaller and its entry among the
; installed apps, all under the current user: no administrator rights. /S installs silently.
; Built by cmake/WindowsPackage.cmake:
;   makensis -DVERSION=1.0.0 -DPROGRAM_DIR=<folder with varnok.exe and the READMEs>
;            -DICON=varnok.ico -DOUTFILE=<installer.exe> varnok.nsi
Unicode true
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

Function .onInit
  SetShellVarContext current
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
