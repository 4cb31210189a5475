#!/usr/bin/env bash
# The resident program started without arguments opens its settings window under Wine: the
# window draws, a click is saved to the registry, Telex typed into the test box comes out as
# Vietnamese through the program's own keystroke pipeline, and Escape in the box closes the
# window while the program keeps running in the tray.
#
# usage: settings_window_app_test.sh <Halverin.exe> <artifact folder>
set -uo pipefail
exe=$1
artifacts=$2
source "$(dirname "$0")/settings_window_lib.sh"

# Waits until the stored DWORD has the value (as reg prints it, e.g. 0x1).
expect_reg() {  # what name value
    local got
    for _ in $(seq 30); do
        got=$(hv_within 30 "wine reg query $2" wine reg query 'HKCU\Software\Halverin' /v "$2" \
              2>/dev/null | tr -d '\r' | awk -v n="$2" '$1 == n { print $3 }')
        [ "$got" = "$3" ] && { pass "$1"; return 0; }
        sleep 0.3
    done
    fail "$1: $2 is '$got', expected $3"
}

start_program "$exe"
wait_for_first_paint settings_window_app.png
expect_pixel "Close button is cyan" 920 804 '#3DE0F5' 8
expect_pixel "typing toggle is on" 472 170 '#3DE0F5' 10
expect_pixel "emblem in cyan while typing is on" 652 149 '#3DE0F5' 24

click 434 267
expect_reg "VNI writes Method 1" Method 0x1
click 322 267
expect_reg "Telex writes Method 0" Method 0x0

click 700 589
xdotool type --delay 120 'vieetj'
# A busy machine may take a while to show the corrections: copy the box until it holds them.
typed=""
for _ in $(seq 20); do
    keys ctrl+a ctrl+c
    typed=$(xclip -o -selection clipboard 2>/dev/null)
    [ "$typed" = "việt" ] && break
    sleep 0.5
done
if [ "$typed" = "việt" ]; then pass "Telex typed into the test box shows việt"
else fail "the test box holds '$typed', expected việt"; fi

keys Escape
closed=0
for _ in $(seq 30); do
    [ -z "$(xdotool search --name '^Halverin settings$' 2>/dev/null)" ] && { closed=1; break; }
    sleep 0.3
done
if [ $closed = 1 ]; then pass "Escape in the test box closes the window"
else fail "the window is still open after Escape"; fi
if kill -0 "$program" 2>/dev/null; then pass "the program keeps running after the window closed"
else fail "the program ended with its settings window"; fi

visible_windows() { xdotool search --onlyvisible --name '^Halverin settings$' 2>/dev/null | wc -l; }
# Waits until that many settings windows are visible.
expect_visible() {  # what count
    local n
    for _ in $(seq 60); do
        n=$(visible_windows)
        [ "$n" = "$2" ] && { pass "$1"; return 0; }
        sleep 0.5
    done
    fail "$1: $n visible settings windows, expected $2"
}

# A second start hands over to the running program, which opens its window again; a start
# while it is open only raises it.
wine "$exe" >/dev/null 2>&1
expect_visible "a second start opens the window of the running program" 1
window=$(xdotool search --onlyvisible --name '^Halverin settings$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X wy=$Y
wait_for_first_paint settings_window_app_reopened.png
wine "$exe" >/dev/null 2>&1
sleep 2
if [ "$(xdotool search --name '^Halverin settings$' | wc -l)" = 1 ]; then
    pass "a start while the window is open leaves one window"
else fail "a second settings window appeared"; fi

finish
