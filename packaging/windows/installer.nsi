; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of one architecture, built by makensis with
;   -DVERSION=... -DARCH=x86_64|i686 -DOUTFILE=... -DFILES=<folder of the files>
; The x86-64 installer is a 64-bit program itself, as what it installs:
; 32-bit Windows refuses to start it, and it sees 64-bit Windows' own
; folders and registry without redirection.
!if ${ARCH} == x86_64
  Target amd64-unicode
!else
  Unicode true
!endif
SetCompressor /SOLID lzma

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quirvantor"
Name "Quirvantor ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
!if ${ARCH} == x86_64
  InstallDir "$PROGRAMFILES64\Quirvantor"
!else
  InstallDir "$PROGRAMFILES\Quirvantor"
!endif

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; For every user: the Start-menu entry in the common menu.
!macro Views
  SetShellVarContext all
!macroend

Function .onInit
  !insertmacro Views
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "${FILES}\quirvantor.exe"
  File "${FILES}\quirvantor-cli.exe"
  File "${FILES}\LICENSE.txt"
  File "${FILES}\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Quirvantor.lnk" "$INSTDIR\quirvantor.exe"
  WriteRegStr HKLM "${KEY}" "DisplayName" "Quirvantor"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "The Quirvantor maintainers"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\quirvantor.exe"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  !insertmacro Views
FunctionEnd

Section "Uninstall"
  Delete "$INSTDIR\quirvantor.exe"
  Delete "$INSTDIR\quirvantor-cli.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quirvantor.lnk"
  DeleteRegKey HKLM "${KEY}"
SectionEnd
