#!/usr/bin/env bash
# The tray icon: a real click switches typing and the icon follows the stored setting, changes
# from outside reach it too, the menu stores the method, the icon survives a new taskbar, and
# WM_CLOSE removes it and ends with 0.
source "$(dirname "$0")/session.bash"

start_halverin --tray
eventually 20 tray_shows V || fail "the tray should show V at start, shows $(tray_state)"
echo "ok: V icon at start"

click_tray_icon 1
eventually 10 tray_shows E || fail "a click should show E, shows $(tray_state)"
expect_eq "$(reg_value Enabled)" 0x0 "a click stores Enabled off"

reg_set_dword Enabled 1
eventually 10 tray_shows V || fail "Enabled set from outside should show V"
echo "ok: the icon follows a change made by another program"

# The menu, from the bottom: Exit, Settings..., separator, converting the clipboard, separator,
# the typing options submenu, the three shorthand and English items, separator, the code table
# submenu, VNI.
click_tray_icon 3
sleep 1
xdotool key --delay 100 Up Up Up Up Up Up Up Up Up Return
eventually 10 reg_is Method 0x1 || fail "choosing VNI in the menu should store Method 1"
echo "ok: the menu stores the method"
expect_eq "$(reg_value Enabled)" 0x1 "the menu leaves Enabled alone"

# A restarted Explorer has forgotten the icon and announces its new taskbar: the icon comes
# back in the current state.
reg_set_dword Enabled 0
eventually 10 tray_shows E || fail "Enabled 0 from outside should show E"
probe drop-tray-icon || fail "could not remove the icon as a restarted Explorer would"
eventually 10 tray_shows none || fail "the icon should be gone from the tray"
probe taskbar-created || fail "could not announce a new taskbar"
eventually 10 tray_shows E || fail "the icon should come back as E after TaskbarCreated"
echo "ok: the icon comes back in its current state after a new taskbar"

probe close || fail "could not post WM_CLOSE"
wait_for_halverin_exit
expect_eq "$halverin_code" 0 "exit code after WM_CLOSE"
eventually 10 tray_shows none || fail "the icon should be gone after WM_CLOSE"
echo "ok: the icon is removed"
