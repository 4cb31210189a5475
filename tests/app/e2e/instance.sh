#!/usr/bin/env bash
# One instance per session and the main window's messages: a later start hands over and ends,
# a recorded key is stored or refused, the switch key's message stores Enabled.
source "$(dirname "$0")/session.bash"

halverin_windows_path=$(winepath -w "$HV_HALVERIN" | tr -d '\r')

# A later start, with or without --tray, asks the running instance to show its settings.
for argument in "" "--tray"; do
    report=$(probe fake-instance "\"$halverin_windows_path\" $argument")
    expect_eq "$report" $'ShowSettings 1\nexit 0' "a later start ${argument:-without arguments} hands over"
done

settings_windows() {
    prefix_windows Halverin.exe '^Halverin settings$' | wc -l
}

settings_windows_are() {  # COUNT
    [ "$(settings_windows)" = "$1" ]
}

start_halverin --tray
sleep 2
expect_eq "$(settings_windows)" 0 "--tray opens no settings window"
for argument in "" "--tray"; do
    code=0
    timeout 30 wine "$HV_HALVERIN" $argument || code=$?
    expect_eq "$code" 0 "a second start ${argument:-without arguments} ends with 0"
    eventually 20 settings_windows_are 1 || fail "the first instance should show one settings window"
    echo "ok: the first instance shows its settings window"
done
expect_eq "$(probe count-processes Halverin.exe)" 1 "one Halverin process runs"

# A valid recorded combination becomes the custom switch key.
probe post 0x8004 3 0x56
eventually 10 reg_is SwitchKey 0x3 || fail "Ctrl+Alt+V should be stored as custom"
expect_eq "$(reg_value CustomKeyMods)" 0x3 "stored modifiers"
expect_eq "$(reg_value CustomKeyVk)" 0x56 "stored key"

# A text where a number belongs survives only as long as nothing saves the settings.
reg_set_text Method untouched
probe post 0x8004 4 0x41
expect_eq "$(probe message-box 10000)" "Use Ctrl, Alt or Win together with a key, e.g. Ctrl+Alt+V." \
    "Shift alone shows why it is refused"
probe post 0x8004 0 0
if probe message-box 2000 >/dev/null; then
    fail "a cancelled recording should show no message"
fi
expect_eq "$(reg_value Method)" untouched "refused and cancelled recordings save nothing"
expect_eq "$(reg_value SwitchKey)" 0x3 "the custom switch key stays"
expect_eq "$(reg_value CustomKeyMods)" 0x3 "the custom modifiers stay"

# The switch key's message: any nonzero wParam means on.
reg_set_dword Enabled 0
probe post 0x8001 2 0
eventually 10 reg_is Enabled 0x1 || fail "SwitchToggled 2 should store Enabled 1"
echo "ok: SwitchToggled 2 stores on"
probe post 0x8001 0 0
eventually 10 reg_is Enabled 0x0 || fail "SwitchToggled 0 should store Enabled 0"
echo "ok: SwitchToggled 0 stores off"

# WM_CLOSE ends the program with its settings window open.
probe close || fail "could not post WM_CLOSE"
wait_for_halverin_exit
expect_eq "$halverin_code" 0 "exit code after WM_CLOSE with the settings window open"
expect_eq "$(settings_windows)" 0 "the settings window is closed"
eventually 10 tray_shows none || fail "the icon should be gone after WM_CLOSE"
echo "ok: the icon is removed"
