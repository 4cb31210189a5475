# Shared by the settings window's Wine tests: a prefix of their own, the program started
# in it, the window found, clicks and keys in layout units, and pixel checks on raw screenshots.
# Source it after setting artifacts (where screenshots are kept; made here if missing).
#
#   start_program <program.exe> [args]   starts it with its output in $log, finds the window
#   wait_for_first_paint <name.png>      waits for the drawing and keeps a screenshot
#   keep_window_picture <path.png>       keeps the last screenshot's window alone
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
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
log=$prefix/program.log
program=
hv_at_exit '[ -z "$program" ] || kill "$program" 2>/dev/null'

# The window picks installed fonts of its own when its designed families are missing. Wine's own
# font fallback for Japanese asks for families that are not installed: they resolve to Droid Sans
# Fallback, unless the test asks for a prefix without any font replacement
# (no_font_replacements=1 before sourcing). Two excluded apps give the window chips to click.
{
    echo REGEDIT4
    if [ "${no_font_replacements:-0}" != 1 ]; then
        cat <<'REG'

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Noto Sans CJK JP"="Droid Sans Fallback"
"Noto Sans CJK SC"="Droid Sans Fallback"
"Noto Sans CJK TC"="Droid Sans Fallback"
"Noto Sans CJK KR"="Droid Sans Fallback"
REG
    fi
    cat <<'REG'

[HKEY_CURRENT_USER\Software\Halverin]
"ExcludedApps"="notepad.exe;code.exe"
REG
} >"$prefix/test.reg"
hv_within 120 "wine regedit" wine regedit /S "Z:${prefix//\//\\}\\test.reg" >/dev/null 2>&1
hv_within 120 "wineserver -w, after regedit" wineserver -w

start_program() {
    wine "$@" >"$log" 2>&1 &
    program=$!
    window=
    for _ in $(seq 120); do
        window=$(xdotool search --name '^Halverin settings$' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.5
    done
    if [ -z "$window" ]; then
        echo "FAIL: the settings window did not open"
        cat "$log"
        exit 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    wx=$X wy=$Y
    # 960 x 836 at 96 DPI, unless the test opens the window at another scale
    # (expected_window_size=WIDTHxHEIGHT).
    if [ "${WIDTH}x$HEIGHT" = "${expected_window_size:-960x836}" ]; then
        pass "window is $WIDTH x $HEIGHT"
    else fail "window is $WIDTH x $HEIGHT, expected ${expected_window_size:-960x836}"; fi
}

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
# The window alone, without metadata that would change the file at every run.
keep_window_picture() {  # path under the artifacts
    mkdir -p "$(dirname "$artifacts/$1")"
    convert -size "${screen_width}x$screen_height" -depth 8 "rgb:$shot" \
        -crop "${WIDTH}x$HEIGHT+$wx+$wy" +repage -strip "$artifacts/$1"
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

# The first paint lays out every text; under Wine the first use of the fonts takes seconds.
wait_for_first_paint() {
    park_mouse
    for _ in $(seq 60); do
        screenshot
        near "$(pixel 920 804)" '#3DE0F5' 8 && break
        sleep 1
    done
    keep_screenshot "$1"
}

# Checks that a text area holds drawn text: light text on the dark page reaches a brightness
# that no line or fill there does; dark text on a cyan fill (dark=1) a darkness.
expect_text() {  # what left top right bottom [dark]
    local w=$(($4 - $2)) h=$(($5 - $3)) brightest darkest value
    read -r brightest darkest < <(convert -size "${screen_width}x$screen_height" -depth 8 \
        "rgb:$shot" -crop "${w}x$h+$((wx + $2))+$((wy + $3))" +repage -colorspace gray \
        -format '%[fx:int(100 * maxima)] %[fx:int(100 * minima)]' info:)
    value=$brightest
    [ "${6:-0}" = 1 ] && value=$((100 - darkest))
    if [ "$value" -ge 45 ]; then pass "$1 shows text ($value)"
    else fail "$1: no text drawn in $2,$3-$4,$5 ($value)"; fi
}

finish() {
    if [ $failures -gt 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
}
