#!/usr/bin/env bash
# The files the build leaves in out/ for installing: install.bat installs out/Halverin.exe, and
# out/HalverinSetup.exe, the same program under a setup name, shows the setup dialog.
#
#   built_program_test.sh OUT_FOLDER PROBE
set -u
out=$1 PROBE=$2
source "$(dirname "$0")/setup_test_lib.sh"
start_in_new_prefix
installed_unix="$WINEPREFIX/drive_c/Program Files/Halverin"

echo "== install.bat from an elevated prompt"
wine cmd /c "$(winepath -w "$out/install.bat" 2>/dev/null)" >"$work/out" 2>/dev/null
expect_eq "install.bat exit code" "$?" 0
output=$(tr -d '\r' <"$work/out")
expect_contains "install.bat output" "$output" "Installing Halverin to C:\\Program Files\\Halverin"
expect_contains "install.bat output" "$output" "Done."
cmp -s "$out/Halverin.exe" "$installed_unix/Halverin.exe" || fail "out/Halverin.exe was not installed"

echo "== HalverinSetup.exe shows the setup dialog"
wine "$out/HalverinSetup.exe" &
setup_pid=$!
page=$(dialog_showing "Update Halverin")
expect_contains "setup dialog" "$page" "title"$'\t'"Halverin 0.2.0 Setup"
expect_contains "setup dialog" "$page" "100"$'\t'"Update"
click_control 2
wait "$setup_pid"
expect_eq "cancelled setup exit code" "$?" 0

finish
