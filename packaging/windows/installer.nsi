; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of one architecture, built by makensis with
;   -DVERSION=... -DARCH=x86_64|i686 -DOUTFILE=... -DFILES=<folder of the files>
Unicode true
SetCompressor /SOLID lzma
!include x64.nsh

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

!macro Views
  SetShellVarContext all
  !if ${ARCH} == x86_64
    SetRegView 64
  !endif
!macroend

Function .onInit
  !insertmacro Views
  !if ${ARCH} == x86_64
    ${IfNot} ${RunningX64}
      MessageBox MB_OK|MB_ICONSTOP "This installer is for 64-bit Windows."
      Abort
    ${EndIf}
  !endif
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
