#!/usr/bin/env bash
# Drives the settings window under Wine with real clicks and keys (xdotool), reads back what each
# action stored through the harness's state lines, and checks the drawing by pixel on screenshots
# that are kept as artifacts.
#
# usage: settings_window_test.sh <program.exe> <artifact folder>
set -uo pipefail
exe=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
mkdir -p "$artifacts"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# A prefix of our own, copied from the shared template.
source "$root/tools/wine-prefix.sh"
hv_wine_prefix_new
prefix=$WINEPREFIX
log=$prefix/harness.log
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    hv_wine_prefix_drop
}
trap cleanup EXIT

# Wine's DirectWrite draws nothing for a family it lacks: the product's fonts resolve to DejaVu
# Sans and Noto Sans Mono (both with the Vietnamese letters), and the families Wine falls back to
# for Japanese to Droid Sans Fallback. Two excluded apps give
# the window chips to click.
cat >"$prefix/test.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Bahnschrift"="DejaVu Sans"
"Cascadia Mono"="Noto Sans Mono"
"Noto Sans CJK JP"="Droid Sans Fallback"
"Noto Sans CJK SC"="Droid Sans Fallback"
"Noto Sans CJK TC"="Droid Sans Fallback"
"Noto Sans CJK KR"="Droid Sans Fallback"

[HKEY_CURRENT_USER\Software\Halverin]
"ExcludedApps"="notepad.exe;code.exe"
REG
wine regedit /S "Z:${prefix//\//\\}\\test.reg" >/dev/null 2>&1
wineserver -w

wine "$exe" >"$log" 2>&1 &
program=$!

window=
for _ in $(seq 120); do
    window=$(xdotool search --name '^Halverin settings$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.5
done
if [ -z "$window" ]; then
    echo "FAIL: the settings window did not open"; cat "$log"; exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X wy=$Y
if [ "$WIDTH" = 960 ] && [ "$HEIGHT" = 836 ]; then pass "window is 960 x 836 at 96 DPI"
else fail "window is $WIDTH x $HEIGHT"; fi

# Layout units are pixels at 96 DPI.
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.3; }
park_mouse() { xdotool mousemove $((wx + 520)) $((wy + 20)); sleep 0.3; }
keys() { xdotool windowfocus --sync "$window" 2>/dev/null; xdotool key --delay 80 "$@"; sleep 0.3; }

# Screenshots stay raw RGB, cheap to read pixels from while Wine keeps the processors busy.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
shot=$prefix/shot.rgb
screenshot() { import -window root -depth 8 "rgb:$shot"; }
keep_screenshot() {
    convert -size "${screen_width}x$screen_height" -depth 8 "rgb:$shot" "$artifacts/$1"
}
pixel() {
    local offset=$((((wy + $2) * screen_width + wx + $1) * 3))
    od -An -tx1 -j "$offset" -N 3 "$shot" | tr -d ' \n' | tr a-f A-F | sed 's/^/#/'
}
# near <#RRGGBB> <#RRGGBB> <tolerance per channel>
near() {
    local a=$1 b=$2 t=$3 i
    for i in 1 3 5; do
        local x=$((16#${a:i:2})) y=$((16#${b:i:2}))
        [ $((x > y ? x - y : y - x)) -le "$t" ] || return 1
    done
}
# Checks a pixel, taking new screenshots for a while: a repaint follows its change shortly.
expect_pixel() {  # what x y colour tolerance
    local got
    for _ in $(seq 20); do
        got=$(pixel "$2" "$3")
        near "$got" "$4" "$5" && { pass "$1 ($got)"; return 0; }
        sleep 0.5
        screenshot
    done
    fail "$1: $got at $2,$3, expected $4"
}
green() { local c; c=$(pixel "$1" "$2"); echo $((16#${c:3:2})); }
# The selected option's fill is tinted cyan, an unselected one stays grey.
expect_selected() {  # what x y selected(1/0)
    local g
    for _ in $(seq 20); do
        g=$(green "$2" "$3")
        if [ "$4" = 1 ] && [ "$g" -ge 34 ]; then pass "$1 selected (green $g)"; return 0; fi
        if [ "$4" = 0 ] && [ "$g" -le 28 ]; then pass "$1 not selected (green $g)"; return 0; fi
        sleep 0.5
        screenshot
    done
    fail "$1: green $g at $2,$3, selected expected $4"
}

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

# The first paint lays out every text; under Wine the first use of the fonts takes seconds.
park_mouse
for _ in $(seq 60); do
    screenshot
    near "$(pixel 920 804)" '#3DE0F5' 8 && break
    sleep 1
done
keep_screenshot settings_window.png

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
click 890 460
expect_state "the full-screen toggle" "OffInFullscreen=0"
click 890 384
expect_state "the start-at-sign-in toggle writes the Run value" "Run=1"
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
click 609 307
expect_state "English" "UiLanguage=en" "Title=Halverin settings"

# From the English button, Tab walks the language row and both toggles into the test box;
# Shift+Tab leaves the box again for the full-screen toggle.
# The box goes through the keystroke pipeline like any application: VNI is the method now.
keys Tab Tab Tab Tab Tab
xdotool type --delay 120 vie6t5
expect_state "Tab reaches the test box, where VNI keys type Vietnamese" "TestBox=việt"
keys shift+Tab space
expect_state "Shift+Tab leaves the test box for the full-screen toggle" "OffInFullscreen=1"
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
if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
