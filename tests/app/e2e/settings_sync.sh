#!/usr/bin/env bash
# Each change of settings reaches the pipeline once, wherever it was made: the switch key, a
# click on the tray icon, a `reg add` from another program. The pipeline's log has a line for
# every record handed to it. A `reg add` after each change is the fence: by the time its own
# record is handed over, the registry watch has long brought the change before it back.
source "$(dirname "$0")/session.bash"

# In the prefix, which goes with the test.
typer_log="$WINEPREFIX/drive_c/typer.log"
export HALVERIN_TYPER_LOG='C:\typer.log'

handed_over() {  # ENABLED METHOD: how many records with these values reached the pipeline
    tr -d '\r' <"$typer_log" | grep -c "SETTINGS handed over enabled=$1 method=$2\$" || true
}

handed_over_at_least_once() {  # ENABLED METHOD
    [ "$(handed_over "$1" "$2")" -ge 1 ]
}

start_halverin --tray
eventually 20 tray_shows V || fail "the tray should show V at start, shows $(tray_state)"
notepad=$(open_notepad)

xdotool key ctrl+shift
eventually 10 reg_is Enabled 0x0 || fail "Ctrl+Shift should store Enabled 0"
reg_set_dword Method 1
eventually 10 handed_over_at_least_once 0 1 || fail "Method 1 from outside was not handed over"
expect_eq "$(handed_over 0 0)" 1 "records handed to the pipeline for the switch key"

click_tray_icon 1
eventually 10 reg_is Enabled 0x1 || fail "a click on the tray icon should store Enabled 1"
reg_set_dword Method 0
eventually 10 handed_over_at_least_once 1 0 || fail "Method 0 from outside was not handed over"
expect_eq "$(handed_over 1 1)" 1 "records handed to the pipeline for a click on the tray icon"
expect_eq "$(handed_over 0 1)" 1 "records handed to the pipeline for a reg add from outside"

probe close || fail "could not post WM_CLOSE"
wait_for_halverin_exit
expect_eq "$halverin_code" 0 "exit code after WM_CLOSE"
