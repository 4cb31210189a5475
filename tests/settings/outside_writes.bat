@echo off
rem Stores settings the way a user or another program could with reg.exe, then lets
rem the check program (first argument) load them, one step at a time.
set key=HKCU\Software\Halverin
set check=%1

reg add %key% /v Method /t REG_DWORD /d 2 /f >nul
reg add %key% /v SwitchKey /t REG_DWORD /d 7 /f >nul
reg add %key% /v CustomKeyMods /t REG_DWORD /d 1 /f >nul
reg add %key% /v CustomKeyVk /t REG_DWORD /d 86 /f >nul
reg add %key% /v Enabled /t REG_SZ /d 0 /f >nul
reg add %key% /v ModernTone /t REG_SZ /d 1 /f >nul
reg add %key% /v UiLanguage /t REG_MULTI_SZ /d ja\0vi /f >nul
reg add %key% /v ExcludedApps /t REG_SZ /d "  NotePad.EXE ;;CODE.EXE;notepad.exe" /f >nul
%check% --gtest_filter=OutsideWrites.MistypedAndOutOfRangeValuesLoadAsDefaultsAndSaveClean
if errorlevel 1 exit /b 1

reg add %key% /v SwitchKey /t REG_DWORD /d 3 /f >nul
%check% --gtest_filter=OutsideWrites.CustomChoiceWithAValidPairIsKept
if errorlevel 1 exit /b 1

reg add %key% /v CustomKeyMods /t REG_DWORD /d 4 /f >nul
%check% --gtest_filter=OutsideWrites.CustomChoiceWithShiftAloneFallsBackButKeepsThePair
if errorlevel 1 exit /b 1

reg add %key% /v CustomKeyMods /t REG_DWORD /d 0x13 /f >nul
reg add %key% /v CustomKeyVk /t REG_DWORD /d 0x156 /f >nul
%check% --gtest_filter=OutsideWrites.WideCustomNumbersKeepTheirLowBits
if errorlevel 1 exit /b 1

reg add %key% /v ExcludedApps /t REG_BINARY /d 61002E00650078006500 /f >nul
reg add %key% /v UiLanguage /t REG_BINARY /d 6A006100 /f >nul
%check% --gtest_filter=OutsideWrites.BinaryTextsAreUnreadable
if errorlevel 1 exit /b 1
exit /b 0
