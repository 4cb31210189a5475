#!/usr/bin/env bash
# Drives the settings window under Wine with real clicks and keys (xdotool), reads back what each
# action stored through the harness's state lines, and checks the drawing by pixel on screenshots
# that are kept as artifacts.
#
# usage: settings_window_test.sh <harness.exe> <artifact folder>
set -uo pipefail
exe=$1
artifacts=$2
source "$(dirname "$0")/settings_window_lib.sh"

start_program "$exe"

last_state() { tr -d '\r' <"$log" | grep '^state' | tail -1; }
# Waits until the latest state line holds every token given.
expect_state() {  # what token...
    local what=$1 line t ok
    shift
    for _ in $(seq 50); do
        line=$(last_state)
        ok=1
        for t in "$@"; do [[ " $line " == *" $t "* ]] || ok=0; done
        [ $ok = 1 ] && { pass "$what"; return 0; }
        sleep 0.2
    done
    fail "$what: expected $* in: $line"
}

wait_for_first_paint settings_window.png
# The README's picture, docs/settings-window.png, is copied from here (the README says how).
keep_window_picture docs/settings-window.png

expect_pixel "background" 520 400 '#05080F' 3
expect_pixel "Close button is cyan" 920 804 '#3DE0F5' 8
expect_selected "Telex" 276 251 1
expect_selected "VNI" 388 251 0
expect_selected "Classic tone" 58 398 1
expect_selected "Modern tone" 280 398 0
expect_pixel "typing toggle is on" 472 170 '#3DE0F5' 10
expect_pixel "emblem in cyan while typing is on" 652 149 '#3DE0F5' 24
expect_state "window opened with the stored apps" "Window=open" "ExcludedApps=notepad.exe;code.exe"

# Keyboard: Tab reaches the typing toggle first, Space flips it.
keys Tab space
expect_state "Tab then Space turns typing off" "Enabled=0"
park_mouse
screenshot
expect_pixel "emblem in lavender while typing is off" 652 149 '#B7A8FF' 24
expect_pixel "typing toggle knob is off" 452 170 '#9DB0CA' 10
keep_screenshot settings_window_typing_off.png
keys space
expect_state "Space again turns it back on" "Enabled=1"

click 434 267
expect_state "VNI writes Method 1" "Method=1"
park_mouse
screenshot
expect_selected "VNI after its click" 388 251 1
expect_selected "Telex after VNI's click" 276 251 0

click 380 372
expect_state "the modern tone card writes ModernTone" "ModernTone=1"
click 470 452
expect_state "the keep-as-typed toggle" "AutoRestore=0"
click 890 428
expect_state "the full-screen toggle" "OffInFullscreen=0"
click 890 368
expect_state "the start-at-sign-in toggle writes the Run value" "Run=1"
click 890 488
expect_state "the autocomplete toggle" "ClearSelection=0"
click 269 574
expect_state "Alt+Z" "SwitchKey=1"

click 60 711
expect_state "a chip's click removes its app" "ExcludedApps=code.exe"

click 853 307
expect_state "日本語 writes UiLanguage and the title follows" "UiLanguage=ja" "Title=Halverin の設定"
if [ "$(xdotool getwindowname "$window")" = "Halverin の設定" ]; then pass "title shown in Japanese"
else fail "title is $(xdotool getwindowname "$window")"; fi
park_mouse
screenshot
expect_selected "日本語 after its click" 802 291 1
keep_screenshot settings_window_japanese.png
click 731 307
expect_state "Tiếng Việt" "UiLanguage=vi" "Title=Cài đặt Halverin"
park_mouse
screenshot
keep_screenshot settings_window_vietnamese.png
click 609 307
expect_state "English" "UiLanguage=en" "Title=Halverin settings"

# From the English button, Tab walks the language row and the three toggles into the test box;
# Shift+Tab leaves the box again for the autocomplete toggle.
# The box goes through the keystroke pipeline like any application: VNI is the method now.
keys Tab Tab Tab Tab Tab Tab
xdotool type --delay 120 vie6t5
expect_state "Tab reaches the test box, where VNI keys type Vietnamese" "TestBox=việt"
keys shift+Tab space
expect_state "Shift+Tab leaves the test box for the autocomplete toggle" "ClearSelection=1"
click 322 267
expect_state "Telex" "Method=0"
click 700 589
xdotool type --delay 120 ' vieetj'
expect_state "Telex keys typed into the test box show Vietnamese" "TestBox=việt việt"

click 470 626
expect_state "Record starts a recording" "Capturing=1"
keys ctrl+alt+v
expect_state "Ctrl+Alt+V is stored as the custom switch key" \
    "SwitchKey=3" "CustomKeyMods=3" "CustomKeyVk=86" "Capturing=0"

click 470 626
expect_state "Record again" "Capturing=1"
keys Escape
expect_state "Escape while recording only ends it" "Capturing=0" "Window=open" "SwitchKey=3"
keys Escape
expect_state "a second Escape closes the window" "Window=closed"

echo "--- harness log"
cat "$log"
finish
