; The Windows installer of Corvane assistant, built by scripts/package-windows with makensis.
; Defines it passes: VERSION (2.YY.MM.DD), STAGE (the staged program folder), ICON (the program
; icon), OUTFILE, INSTALL_LIST / REMOVE_LIST (include files with one File / Delete line per
; staged file, so the uninstaller removes exactly what was installed and nothing a user put there),
; REPLACED_LIST / REMOVED_LIST (the same files as paths below the program folder, one a line,
; for the helper's check before anything is touched) and HELPER (setup-helper.exe, which does
; what this script cannot: see tools/setup-helper/SetupHelper.h).
; A 64-bit installer for a 64-bit program (and it runs where only 64-bit Windows programs can).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh

!define PRODUCT "Corvane assistant"
!define PUBLISHER "Corvane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The per-user value the program writes to start when the user logs on.
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
; Active Setup: Windows runs the component's StubPath once for each user at log-on (again when
; Version grows), which writes that user's own Run value, so every user of the PC gets the
; program at log-on and can still switch it off. HKCU holds the version each user has had.
!define ACTIVE_SETUP_KEY "Software\Microsoft\Active Setup\Installed Components\{A1357E2F-FB65-43EC-A1F6-77B82532B7EC}"
!searchreplace ACTIVE_SETUP_VERSION "${VERSION}" "." ","
; The inbound rule that lets the display's answers to discovery reach the program.
!define FIREWALL_RULE "${PRODUCT}"
!define DISPLAY_ANSWER_PORT 11111

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) ${PUBLISHER}"

; The helper, unpacked into the plug-ins folder; the log a run leaves in the temporary folder
; (a silent run's only report); /COM= and /BROADCAST= as helper options.
Var Helper
Var Log
Var Interactive
Var SettingsOptions
Var Result

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Started as the desktop's user, not with the installer's administrator rights.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgramAsDesktopUser
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
; The user chooses here whether the favourites and settings go too; by default (and with /S) they
; stay. An unattended removal takes them with /S /REMOVEDATA.
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; One line in the log (no double quotes in the text).
!macro Log text
  nsExec::Exec '"$Helper" log --log "$Log" "${text}"'
  Pop $Result
!macroend

; Unpacks the helper and the list of files for the check, and begins the log.
!macro StartHelper list logName
  InitPluginsDir
  StrCpy $Helper "$PLUGINSDIR\setup-helper.exe"
  File "/oname=$Helper" "${HELPER}"
  File "/oname=$PLUGINSDIR\files.txt" "${list}"
  StrCpy $Log "$TEMP\${PRODUCT} ${logName}.log"
  nsExec::Exec '"$Helper" log --new --log "$Log" "${PRODUCT} ${VERSION}: ${logName} started"'
  Pop $Result
  StrCpy $Interactive ""
  IfSilent +2
  StrCpy $Interactive "--interactive"
!macroend

; Ends the running copies of the installed program (asked first, as Exit does; ended by force
; after 10 s) and checks that every file in the list can be replaced or removed, before any is
; touched. A file still in use stops the run with its name and the reason in the log (the
; interactive run offers to try again first); what is installed stays as it is.
!macro CloseProgram flags
  nsExec::Exec '"$Helper" close --log "$Log" --program "$INSTDIR\assistant.exe" --folder "$INSTDIR" --files "$PLUGINSDIR\files.txt" $Interactive ${flags}'
  Pop $Result
  ${If} $Result != 0
    !insertmacro Log "stopped: files of $INSTDIR are in use (see above); nothing was changed"
    SetErrorLevel 4
    Abort
  ${EndIf}
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP|MB_OK "${PRODUCT} needs 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
  !insertmacro StartHelper "${REPLACED_LIST}" "setup"

  ; The settings for every user of this PC, checked before anything is installed.
  ${GetParameters} $R0
  StrCpy $SettingsOptions ""
  ClearErrors
  ${GetOptions} $R0 "/COM=" $R1
  ${IfNot} ${Errors}
    StrCpy $SettingsOptions '--com "$R1"'
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/BROADCAST=" $R2
  ${IfNot} ${Errors}
    StrCpy $SettingsOptions '$SettingsOptions --broadcast "$R2"'
  ${EndIf}
  nsExec::Exec '"$Helper" check-settings --log "$Log" $SettingsOptions'
  Pop $Result
  ${If} $Result == 3
    MessageBox MB_ICONSTOP|MB_OK "/COM=$R1 is not a COM port name. Give the port of the display's serial cable, one of COM1 to COM256 (such as /COM=COM3)." /SD IDOK
    SetErrorLevel 3
    Abort
  ${ElseIf} $Result == 4
    MessageBox MB_ICONSTOP|MB_OK "/BROADCAST=$R2 is not an IPv4 address. Give the broadcast address of the display's network (such as /BROADCAST=192.168.10.255)." /SD IDOK
    SetErrorLevel 3
    Abort
  ${ElseIf} $Result != 0
    MessageBox MB_ICONSTOP|MB_OK "The settings could not be checked (setup helper: $Result)." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
FunctionEnd

Section "${PRODUCT}" SecProgram
  SectionIn RO
  !insertmacro Log "installing into $INSTDIR"
  !insertmacro CloseProgram ""

  SetOutPath "$INSTDIR"
  ; A file that still cannot be written stops the installation: without Ignore, a silent run
  ; never reports success with old files left under the new version.
  AllowSkipFiles off
  !include "${INSTALL_LIST}"
  ; An administrator's edited settings survive a reinstall or an update.
  SetOverwrite off
  File "${STAGE}\settings.ini"
  SetOverwrite on
  ${If} $SettingsOptions != ""
    nsExec::Exec '"$Helper" write-settings --log "$Log" --file "$INSTDIR\settings.ini" $SettingsOptions'
    Pop $Result
    ${If} $Result != 0
      MessageBox MB_ICONSTOP|MB_OK "$INSTDIR\settings.ini could not be written (see $Log)." /SD IDOK
      SetErrorLevel 5
      Abort
    ${EndIf}
  ${EndIf}
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\assistant.exe" "" "$INSTDIR\assistant.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\assistant.exe$\",0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${SecProgram} $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; Autostart for every user: the program's own switch writes the user's Run value (and drops
  ; those of earlier versions elsewhere) at each user's next log-on.
  WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "" "${PRODUCT}"
  WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "StubPath" "$\"$INSTDIR\assistant.exe$\" --register-autostart"
  WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "Version" "${ACTIVE_SETUP_VERSION}"
  WriteRegDWORD HKLM "${ACTIVE_SETUP_KEY}" "IsInstalled" 1

  ; The display answers discovery on UDP 11111, perhaps from another subnet: one inbound rule for
  ; this program on the Domain and Private networks, so no user meets a prompt only an
  ; administrator could answer. A rule of an earlier installation goes first.
  nsExec::Exec '"$SYSDIR\netsh.exe" advfirewall firewall delete rule name="${FIREWALL_RULE}"'
  Pop $Result
  nsExec::Exec '"$SYSDIR\netsh.exe" advfirewall firewall add rule name="${FIREWALL_RULE}" dir=in action=allow program="$INSTDIR\assistant.exe" enable=yes protocol=UDP localport=${DISPLAY_ANSWER_PORT} remoteip=any profile=domain,private description="Answers of the interactive display to discovery"'
  Pop $Result
  ${If} $Result == 0
    !insertmacro Log "firewall: inbound UDP ${DISPLAY_ANSWER_PORT} allowed for $INSTDIR\assistant.exe from any address on the Domain and Private networks"
  ${Else}
    ; Not fatal: another firewall may manage the rules. The program still works where answers pass.
    !insertmacro Log "firewall: the rule could not be added (netsh: $Result); allow inbound UDP ${DISPLAY_ANSWER_PORT} for $INSTDIR\assistant.exe by hand"
  ${EndIf}
  !insertmacro Log "installed ${PRODUCT} ${VERSION}"
SectionEnd

Function .onInstFailed
  !insertmacro Log "the installation failed"
FunctionEnd

Function StartProgramAsDesktopUser
  nsExec::Exec '"$Helper" start-as-user --log "$Log" "$INSTDIR\assistant.exe"'
  Pop $Result
FunctionEnd

Section "un.${PRODUCT}" UnSecProgram
  SectionIn RO
  !insertmacro Log "removing ${PRODUCT} from $INSTDIR"
  !insertmacro CloseProgram "--removing"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; Every user's log-on entry comes from Active Setup: without the component no new ones are
  ; written. This user's own goes now, with the record that they had it, so that a later
  ; installation reaches them again.
  DeleteRegKey HKLM "${ACTIVE_SETUP_KEY}"
  DeleteRegKey HKCU "${ACTIVE_SETUP_KEY}"
  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  nsExec::Exec '"$SYSDIR\netsh.exe" advfirewall firewall delete rule name="${FIREWALL_RULE}"'
  Pop $Result
  !insertmacro Log "firewall: rule removed (netsh: $Result)"

  ClearErrors
  !include "${REMOVE_LIST}"
  ; The diagnostic log lives beside the program.
  Delete "$INSTDIR\logger.txt"
  Delete "$INSTDIR\logger.txt.1"
  ${If} ${Errors}
    ; Freed by the check above and taken again since: name them and keep the entry to retry.
    nsExec::Exec '"$Helper" close --log "$Log" --program "$INSTDIR\assistant.exe" --folder "$INSTDIR" --files "$PLUGINSDIR\files.txt" --removing'
    Pop $Result
    !insertmacro Log "files of $INSTDIR could not be removed (see above); uninstall again once they are free"
    MessageBox MB_ICONSTOP|MB_OK "Some files of $INSTDIR could not be removed (see $Log). Uninstall again once they are free." /SD IDOK
    SetErrorLevel 4
    Abort
  ${EndIf}
  Delete "$INSTDIR\uninstall.exe"
  ; Only empty folders go: settings.ini and anything else a user put into the program's folder stay.
  RMDir "$INSTDIR\platforms"
  RMDir "$INSTDIR\imageformats"
  RMDir "$INSTDIR\styles"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; The uninstalling user's Start-menu icon cache: the program makes it again, it holds nothing of
  ; the user's.
  SetShellVarContext current
  RMDir /r "$LOCALAPPDATA\${PRODUCT}"
  SetShellVarContext all
  !insertmacro Log "removed ${PRODUCT}"
SectionEnd

; Not selected unless the user ticks it on the components page or passes /REMOVEDATA.
Section /o "un.Also remove my favourites and settings" UnSecUserData
  Delete "$INSTDIR\settings.ini"
  RMDir "$INSTDIR"
  SetShellVarContext current
  RMDir /r "$APPDATA\${PRODUCT}"
  SetShellVarContext all
  !insertmacro Log "removed settings.ini and this user's favourites and settings"
SectionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  !insertmacro StartHelper "${REMOVED_LIST}" "uninstall"
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/REMOVEDATA" $R1
  ${IfNot} ${Errors}
    SectionSetFlags ${UnSecUserData} ${SF_SELECTED}
  ${EndIf}
FunctionEnd
