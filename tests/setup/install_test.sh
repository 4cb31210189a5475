#!/usr/bin/env bash
# Installs, updates over running copies and uninstalls under Wine, in a prefix of its own, and
# reads back everything that was written.
#
#   install_test.sh PROGRAM STAND_IN PROBE
# PROGRAM is the executable under test, whose resident mode also plays the running copy that
# closes when asked; STAND_IN is the test program, whose resident mode with --ignore-close is a
# window of the resident program's class that ignores WM_CLOSE.
set -u
program=$1 stand_in=$2 PROBE=$3
source "$(dirname "$0")/setup_test_lib.sh"
start_in_new_prefix

installed_unix="$WINEPREFIX/drive_c/Program Files/Halverin"
installed='C:\Program Files\Halverin\Halverin.exe'
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Halverin.lnk'
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Halverin'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
crlf=$'\r\n'

# start_running_copy EXE ARGUMENT: a running copy at the installed path, made to differ from the
# program under test by a few bytes after its end.
start_running_copy() {
    cp "$1" "$installed_unix/Halverin.exe"
    printf 'running copy' >>"$installed_unix/Halverin.exe"
    wine "$installed" "$2" &
    running_pid=$!
    probe wait-window HalverinApp 30 || fail "the running copy shows no window"
}

old_files() {
    (cd "$installed_unix" && ls -- *.old 2>/dev/null)
}

echo "== --notices prints the notices the built-in word lists require"
wine "$program" --notices >"$work/notices" 2>/dev/null
expect_eq "notices exit code" "$?" 0
notices=$(tr -d '\r' <"$work/notices")
# SCOWL with its Ispell (VARCON), WordNet and UKACD terms, Unicode CLDR, Tesseract's Apache-2.0.
for notice in \
    "Copyright 2000-2011 by Kevin Atkinson" \
    "Copyright 1993, Geoff Kuenning, Granada Hills, CA" \
    "2. Redistributions in binary form must reproduce the above copyright" \
    "WordNet 1.6 Copyright 1997 by Princeton University.  All rights" \
    "Copyright (c) J Ross Beresford 1993-1999. All Rights Reserved." \
    "Copyright © 1991-2022 Unicode, Inc. All rights reserved." \
    "Copyright: 1988-1995 Hewlett Packard Company." \
    "Licensed under the Apache License, Version 2.0" \
    "TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION"; do
    case "$notices" in
        *"$notice"*) ;;
        *) fail "--notices lacks \"$notice\"" ;;
    esac
done

echo "== install from the build folder"
wine "$program" --install >"$work/out" 2>/dev/null
expect_eq "install exit code" "$?" 0
expect_file "install output" "$work/out" \
    "Installing Halverin to C:\\Program Files\\Halverin${crlf}Done.${crlf}"
cmp -s "$program" "$installed_unix/Halverin.exe" || fail "installed file differs from the program"
cmp -s "$work/notices" "$installed_unix/NOTICES.txt" ||
    fail "NOTICES.txt beside the executable differs from what --notices prints"
links=$(probe shortcut "$shortcut")
expect_contains "shortcut" "$links" "target=$installed"
expect_contains "shortcut" "$links" 'folder=C:\Program Files\Halverin'
expect_contains "shortcut" "$links" "description=Halverin - Vietnamese typing (Telex, VNI)"
expect_contains "shortcut" "$links" "arguments="$'\n'
# Wine's shell link object has no property store, so there the identifier can be neither set
# nor read; on Windows it must read back.
case "$links" in
    *"app_id=Edrinvale.Halverin"* | *"app_id=(no property store)"*) ;;
    *) fail "shortcut AppUserModelID: $links" ;;
esac
expect_eq "Uninstall values" "$(probe values "$uninstall_key" | sort)" "$(sort <<'VALUES'
DisplayName=REG_SZ 18 Halverin
DisplayVersion=REG_SZ 12 0.2.0
Publisher=REG_SZ 20 Edrinvale
URLInfoAbout=REG_SZ 62 https://halverin.edrinvale.com
HelpLink=REG_SZ 58 https://github.com/edrinvale
DisplayIcon=REG_SZ 78 C:\Program Files\Halverin\Halverin.exe
InstallLocation=REG_SZ 52 C:\Program Files\Halverin
UninstallString=REG_SZ 106 "C:\Program Files\Halverin\Halverin.exe" --uninstall
NoModify=REG_DWORD 4 1
NoRepair=REG_DWORD 4 1
VALUES
)"
expect_contains "Run value" "$(probe values "$run_key")" \
    'Halverin=REG_SZ 96 "C:\Program Files\Halverin\Halverin.exe" --tray'

echo "== the installed copy refuses to install itself"
wine "$installed" --install >"$work/out" 2>/dev/null
expect_eq "installed copy exit code" "$?" 2
expect_file "installed copy output" "$work/out" \
    "Run the installer from the build folder (out\\).${crlf}"

echo "== install over a running copy that closes when asked"
start_running_copy "$program" --tray
wine "$program" --install >/dev/null 2>&1
expect_eq "update exit code" "$?" 0
wait "$running_pid"
expect_eq "running copy exit code" "$?" 0
cmp -s "$program" "$installed_unix/Halverin.exe" || fail "the running copy was not replaced"
expect_eq "files set aside" "$(old_files)" ""

echo "== install over a running copy that ignores WM_CLOSE"
start_running_copy "$stand_in" --ignore-close
cp "$installed_unix/Halverin.exe" "$work/running-copy.exe"
wine "$program" --install >/dev/null 2>&1
expect_eq "update exit code" "$?" 0
cmp -s "$program" "$installed_unix/Halverin.exe" || fail "the hanging copy was not replaced"
aside=$(old_files)
case "$aside" in
    Halverin.exe.[0-9]*.old) ;;
    *) fail "set-aside file: '$aside'" ;;
esac
cmp -s "$work/running-copy.exe" "$installed_unix/$aside" || fail "set-aside file is not the old copy"
expect_contains "scheduled deletion" "$(probe pending-renames)" \
    "C:\\Program Files\\Halverin\\$aside -> (delete)"
probe wait-window HalverinApp 1 || fail "the hanging copy should still run"
probe signal-quit
wait "$running_pid"
wine "$program" --install >/dev/null 2>&1
expect_eq "next install exit code" "$?" 0
expect_eq "files set aside after the copy ended" "$(old_files)" ""

echo "== uninstall through the installed copy while the program runs"
wine reg add 'HKCU\Software\Halverin' /v UiLanguage /t REG_SZ /d vi /f >/dev/null 2>&1
cp "$program" "$work/resident.exe"
wine "$work/resident.exe" --tray &
resident_pid=$!
probe wait-window HalverinApp 30 || fail "the resident copy shows no window"
wine "$installed" --uninstall >"$work/out" 2>/dev/null &
uninstall_pid=$!
# Without a console the uninstaller says goodbye in the stored language.
goodbye=$(dialog_showing "Đã gỡ Halverin") && click_control 8
wait "$uninstall_pid"
expect_eq "uninstall exit code" "$?" 0
expect_contains "goodbye" "$goodbye" "Cảm ơn bạn đã dùng Halverin."
expect_file "uninstall output" "$work/out" \
    "Removing Halverin from C:\\Program Files\\Halverin${crlf}Halverin is removed. Files still in use are deleted at the next restart.${crlf}"
wait "$resident_pid"
expect_eq "resident copy ended" "$?" 0
expect_eq "settings key" "$(probe values 'HKCU\Software\Halverin')" "no key"
expect_lacks "Run value" "$(probe values "$run_key")" "Halverin="
expect_eq "Uninstall key" "$(probe values "$uninstall_key")" "no key"
expect_contains "shortcut" "$(probe shortcut "$shortcut")" "no shortcut"
[ -e "$installed_unix/Halverin.exe" ] && fail "the executable is still in place"
[ -e "$installed_unix/NOTICES.txt" ] && fail "NOTICES.txt is still in place"
# The uninstaller's own file was in use: set aside, and it and the folder go at the restart.
aside=$(old_files)
pending=$(probe pending-renames)
expect_contains "own file scheduled" "$pending" "C:\\Program Files\\Halverin\\$aside -> (delete)"
expect_contains "folder scheduled" "$pending" "C:\\Program Files\\Halverin -> (delete)"

echo "== uninstall again: nothing left to remove"
wine "$program" --uninstall >"$work/out" 2>/dev/null &
uninstall_pid=$!
goodbye=$(dialog_showing "Halverin is removed") && click_control 8
wait "$uninstall_pid"
expect_eq "second uninstall exit code" "$?" 0
expect_file "second uninstall output" "$work/out" \
    "Removing Halverin from C:\\Program Files\\Halverin${crlf}Halverin is removed. Files still in use are deleted at the next restart.${crlf}"
[ -e "$installed_unix/Halverin.exe" ] && fail "second uninstall left an executable"

finish
