#!/usr/bin/env bash
# "Remember on/off for each app" with two applications: typing switched off in Notepad and on in
# the completion field comes back to each when it is brought to the front again, and the tray
# icon follows.
source "$(dirname "$0")/session.bash"
source "$(dirname "$0")/completion_field.bash"

reg_set_dword RememberPerApp 1
start_halverin --tray
wine "$HV_COMPLETION_FIELD" >/dev/null 2>&1 &
field=$(x_window completion-field '^Completion field$')
notepad=$(open_notepad)
# Below Notepad, which opens large: a click meant for the field must not land in Notepad.
eval "$(xdotool getwindowgeometry --shell "$notepad")"
xdotool windowmove --sync "$field" 1000 $((Y + HEIGHT + 10))

# Brings the window to the front as a user does: raised, then clicked inside its text box (away
# from Notepad's menu bar). Without a window manager only the click makes it Windows' foreground
# window; the keyboard focus alone leaves the foreground with the desktop. Waits until Windows
# names the application in front, so that what follows tests Halverin and not Wine.
front() {  # WINDOW
    local app=notepad.exe x=200 y=150
    if [ "$1" = "$field" ]; then
        app=completion-field.exe x=100 y=25
    fi
    xdotool windowraise "$1" windowfocus --sync "$1"
    xdotool mousemove --window "$1" "$x" "$y" click 1
    eventually 10 foreground_is "$app" ||
        fail "Wine did not bring $app to the front: $(probe foreground | tr '\n' ' ')"
}
foreground_is() {  # EXE
    probe foreground | grep -qx "foreground $1"
}

app_states() {
    reg_value AppStates
}
app_states_are() {  # TEXT
    [ "$(app_states)" = "$1" ]
}

# Typing on in Notepad, which also shows that the hooks are in place; then switched off there.
front "$notepad"
type_keys 'ddaay '
expect_eq "$(settled_notepad_text 1)" 'đây ' "Notepad types Vietnamese at first"
xdotool key ctrl+shift
eventually 10 reg_is Enabled 0x0 || fail "Ctrl+Shift in Notepad should switch typing off"
eventually 10 app_states_are 'notepad.exe=0' || fail "Notepad's state should be remembered"

# The field has no state of its own yet and keeps the current one; switched on there.
front "$field"
sleep 1  # the time a change that must not come is given to come
expect_eq "$(reg_value Enabled)" 0x0 "an application without a remembered state changes nothing"
xdotool key ctrl+shift
eventually 10 reg_is Enabled 0x1 || fail "Ctrl+Shift in the field should switch typing on"
eventually 10 app_states_are 'notepad.exe=0;completion-field.exe=1' ||
    fail "the field's state should be remembered after Notepad's, AppStates is [$(app_states)]"

# Back and forth: each application gets its state back, and the icon shows it.
front "$notepad"
eventually 10 reg_is Enabled 0x0 || fail "Notepad in front again should switch typing off"
eventually 10 tray_shows E || fail "the icon should show E in Notepad"
clear_notepad "$notepad"
type_keys 'ddaay '
expect_eq "$(settled_notepad_text 1)" 'ddaay ' "Notepad types English"

front "$field"
eventually 10 reg_is Enabled 0x1 || fail "the field in front again should switch typing on"
eventually 10 tray_shows V || fail "the icon should show V in the field"
xdotool key --delay 50 Escape
type_keys 'ddaay ' 60
expect_eq "$(settled_field_text)" 'đây ' "the field types Vietnamese"

# Switched off in the menu, remembering stops: Notepad no longer changes the state.
reg_set_dword RememberPerApp 0
settings_read
front "$notepad"
sleep 1.5  # the time a change that must not come is given to come
expect_eq "$(reg_value Enabled)" 0x1 "with the setting off, Notepad keeps the current state"
