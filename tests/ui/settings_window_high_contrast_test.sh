#!/usr/bin/env bash
# The settings window in high contrast, in system colours of our own choosing set under
# HKCU\Control Panel\Colors (Wine's GetSysColor follows them). Wine never reports high contrast
# on, so the harness answers from the state Windows stores (HKCU\Control Panel\Accessibility\
# HighContrast, Flags) and sends the window Windows' WM_SETTINGCHANGE when it changes. Checked by
# pixel on screenshots kept as artifacts: the background, texts, a chosen option, a switch, the
# focus ring, the link and the unavailable maximise glyph are in their system colours, nothing
# of the window's own scheme (glow, grid, cyan accent, translucent fills) remains, and the window
# follows high contrast switched off and on again while it is open.
#
# usage: settings_window_high_contrast_test.sh <harness.exe> <artifact folder> [colours]
#   colours: "own" (the default), light on dark with no colour shared between roles and none
#   near the window's own scheme; or "white", Windows' own black-on-white theme.
set -uo pipefail
exe=$1
artifacts=$2
scheme=${3:-own}
source "$(dirname "$0")/settings_window_lib.sh"

# Window, window text, highlight, highlighted text, hot-light, grey text.
case $scheme in
    own) read -r window_colour text_colour highlight_colour on_highlight_colour link_colour \
        gray_colour <<<'#000040 #FFFF80 #C000C0 #80FF80 #FF8000 #A06040' ;;
    white) read -r window_colour text_colour highlight_colour on_highlight_colour link_colour \
        gray_colour <<<'#FFFFFF #000000 #37006E #FFFFFF #00009F #600000' ;;
    *) echo "unknown colours: $scheme"; exit 2 ;;
esac
decimal() { echo "$((16#${1:1:2})) $((16#${1:3:2})) $((16#${1:5:2}))"; }
cat >"$prefix/colours.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Control Panel\\Colors]
"Window"="$(decimal $window_colour)"
"WindowText"="$(decimal $text_colour)"
"Hilight"="$(decimal $highlight_colour)"
"HilightText"="$(decimal $on_highlight_colour)"
"HotTrackingColor"="$(decimal $link_colour)"
"GrayText"="$(decimal $gray_colour)"

[HKEY_CURRENT_USER\\Control Panel\\Accessibility\\HighContrast]
"Flags"="127"
REG
hv_within 120 "wine regedit" wine regedit /S "Z:${prefix//\//\\}\\colours.reg" >/dev/null 2>&1
hv_within 120 "wineserver -w, after regedit" wineserver -w

# How many pixels of an area (layout units) are within 6 steps of a colour in every channel.
count_near() {  # left top right bottom colour
    local w=$(($3 - $1)) h=$(($4 - $2)) differing
    differing=$(convert -size "${screen_width}x$screen_height" -depth 8 "rgb:$shot" \
        -crop "${w}x$h+$((wx + $1))+$((wy + $2))" +repage \
        \( -size "${w}x$h" "xc:$5" \) -compose difference -composite \
        -separate -evaluate-sequence max -threshold 2.5% \
        -format '%[fx:int(mean * w * h + 0.5)]' info:)
    echo $((w * h - differing))
}
expect_in_area() {  # what left top right bottom colour at-least
    local n
    n=$(count_near "$2" "$3" "$4" "$5" "$6")
    if [ "$n" -ge "$7" ]; then pass "$1 ($n pixels in $6)"
    else fail "$1: $n pixels in $6 in $2,$3-$4,$5, expected at least $7"; fi
}

# Windows' own values of Flags: 127 with high contrast on, 126 with it off.
switch_high_contrast() {  # on|off
    local flags=126
    [ "$1" = on ] && flags=127
    hv_within 60 "wine reg add" wine reg add 'HKCU\Control Panel\Accessibility\HighContrast' \
        /v Flags /t REG_SZ /d $flags /f >/dev/null 2>&1
}

start_program "$exe"
park_mouse
for _ in $(seq 60); do
    screenshot
    # Both, since the screen is black before the first paint.
    near "$(pixel 920 804)" "$text_colour" 8 && near "$(pixel 520 400)" "$window_colour" 0 && break
    sleep 1
done
keep_screenshot settings_window_high_contrast_$scheme.png
keep_window_picture settings_window_high_contrast_${scheme}_window.png

# Where the own scheme glows, draws its grid or fills cards and bands translucently.
while read -r what x y; do
    expect_pixel "$what in the window colour" "$x" "$y" "$window_colour" 0
done <<'POINTS'
page_background 520 400
page_corner_under_the_glow 16 60
grid_line_between_the_cards 512 400
inside_the_typing_card 40 230
title_bar 300 26
footer 500 804
unchosen_VNI 388 251
emblem_inside_its_glow 579 150
test_box 700 589
POINTS

expect_pixel "chosen Telex filled with the highlight" 276 251 "$highlight_colour" 0
expect_in_area "chosen Telex's label in highlighted text" 300 256 365 278 "$on_highlight_colour" 10
expect_pixel "chosen Classic's diamond filled" 70 361 "$on_highlight_colour" 0
expect_pixel "unchosen Modern's diamond hollow" 292 361 "$window_colour" 0
expect_pixel "typing switch on: the track" 450 170 "$highlight_colour" 0
expect_pixel "typing switch on: the knob at the right" 472 170 "$on_highlight_colour" 0
expect_pixel "start-at-sign-in switch off: the knob at the left" 876 368 "$text_colour" 0
expect_pixel "start-at-sign-in switch off: nothing at the right" 896 368 "$window_colour" 0
expect_pixel "Close button" 920 804 "$text_colour" 0
expect_pixel "emblem's tick" 652 149 "$text_colour" 0
expect_in_area "the typing card's title in window text" 52 100 140 122 "$text_colour" 40
expect_in_area "a heading in window text" 52 259 200 274 "$text_colour" 20
expect_in_area "the link in hot-light" 140 796 230 811 "$link_colour" 20
expect_in_area "the link's underline in hot-light" 28 812 400 813 "$link_colour" 30
expect_in_area "the maximise glyph, which cannot act, in grey text" 881 16 901 36 "$gray_colour" 10

# Nothing of the own scheme anywhere: its background, the glow's centre, the accents, the texts.
# The edges of black text on white pass near the own near-black background and near-white text,
# so there the points above stand for those two.
own_colours='#0A1B24 #3DE0F5 #B7A8FF #B4C4DA #9DB0CA'
[ "$scheme" = white ] || own_colours="$own_colours #05080F #E8F1FF"
for colour in $own_colours; do
    n=$(count_near 0 0 960 836 "$colour")
    if [ "$n" = 0 ]; then pass "no $colour of the own scheme"
    else fail "$n pixels of the own scheme's $colour remain"; fi
done
# Opaque system colours cover the page; only the edges of text and curves blend two of them.
system=0
for colour in "$window_colour" "$text_colour" "$highlight_colour" "$on_highlight_colour" "$link_colour" "$gray_colour"; do
    system=$((system + $(count_near 0 0 960 836 "$colour")))
done
if [ $((system * 100)) -ge $((960 * 836 * 95)) ]; then
    pass "system colours cover $((system * 100 / (960 * 836)))% of the window"
else
    fail "system colours cover only $((system * 100 / (960 * 836)))% of the window"
fi

# The focus ring is an outline of its own around the focused control.
expect_pixel "no focus ring before Tab" 488 170 "$window_colour" 0
keys Tab
park_mouse
screenshot
expect_pixel "focus ring right of the typing switch after Tab" 488 170 "$text_colour" 0
expect_pixel "focus ring above the typing switch" 300 146 "$text_colour" 0
keep_window_picture settings_window_high_contrast_${scheme}_focus.png

# What the mouse is over takes the highlight.
hover() { xdotool mousemove $((wx + $1)) $((wy + $2)); sleep 0.3; screenshot; }
hover 434 267
expect_pixel "hovered VNI: its outline in the highlight" 383 267 "$highlight_colour" 0
hover 869 804
expect_pixel "hovered Close: filled with the highlight" 920 804 "$highlight_colour" 0
expect_in_area "hovered Close: its label in highlighted text" 840 794 900 814 "$on_highlight_colour" 20
park_mouse

switch_high_contrast off
expect_pixel "high contrast switched off: the own background again" 520 400 '#05080F' 3
expect_pixel "high contrast switched off: the cyan Close button again" 920 804 '#3DE0F5' 8
expect_pixel "high contrast switched off: the test box's own colour again" 700 589 '#050911' 3
switch_high_contrast on
expect_pixel "high contrast on again: the window colour" 520 400 "$window_colour" 0
expect_pixel "high contrast on again: Close in window text" 920 804 "$text_colour" 0
expect_pixel "high contrast on again: the test box in the window colour" 700 589 "$window_colour" 0

echo "--- harness log"
cat "$log"
finish
