#!/usr/bin/env bash
# The settings window in a Wine prefix without any font replacement, where neither of its
# designed families (Bahnschrift, Cascadia Mono) is installed: every text area still holds drawn
# text, in the installed families the window falls back to. The Japanese texts, whose only
# installed family is Droid Sans Fallback (which has no Latin letters), are drawn with their
# glyphs, not as the empty boxes of a family that lacks them: in the English interface the
# 日本語 button, and after a click on it every Japanese text. Checked by pixel on screenshots
# kept as artifacts.
#
# usage: settings_window_fonts_test.sh <harness.exe> <artifact folder>
set -uo pipefail
exe=$1
artifacts=$2
no_font_replacements=1
source "$(dirname "$0")/settings_window_lib.sh"

start_program "$exe"
wait_for_first_paint settings_window_fallback_fonts.png

# Layout units; each area lies inside its control, clear of borders and diamonds.
while read -r what left top right bottom dark; do
    expect_text "$what" "$left" "$top" "$right" "$bottom" "${dark:-0}"
done <<'AREAS'
logo_letter 28 18 40 34 1
product_name 62 18 118 36
typing_card_title 52 100 140 122
typing_toggle_label 54 150 300 190
method_heading 52 259 200 274
telex 312 255 370 280
vni 428 255 480 280
classic_tone_title 83 351 254 371
classic_tone_example 66 375 254 393
modern_tone_title 305 351 476 371
tone_heading 52 315 452 330
keep_as_typed_label 54 432 420 472
switch_key_heading 52 527 452 542
ctrl_shift 92 562 180 586
alt_z 256 562 330 586
custom_key_button 92 614 158 638
key_box 186 614 300 638
record_button 394 610 482 642
excluded_apps_heading 52 674 452 689
first_chip 62 700 110 722
tray_card_heading 680 106 920 121
typing_state 680 127 760 162
emblem_letter 590 135 618 165
switch_key_line 680 170 720 192
language_heading 552 260 910 275
english 592 295 660 320
vietnamese 706 295 782 320
start_at_sign_in_label 554 348 840 388
full_screen_label 554 408 840 448
autocomplete_label 554 468 840 508
test_heading 552 556 910 571
test_prompt 566 580 590 614
notice 578 668 910 700
author_line 30 796 120 812
close_button 870 792 920 816 1
AREAS

# Counts the distinct rows of ink in an area. An empty box, the glyph drawn for a character the
# family lacks, is the same few rows over and over (its top, its sides, its bottom), however many
# boxes stand in the row; real glyphs differ from row to row.
ink_rows() {  # left top right bottom [dark]
    local w=$(($3 - $1)) h=$(($4 - $2)) negate=
    [ "${5:-0}" = 1 ] && negate=-negate
    convert -size "${screen_width}x$screen_height" -depth 8 "rgb:$shot" \
        -crop "${w}x$h+$((wx + $1))+$((wy + $2))" +repage -colorspace gray $negate \
        -threshold 40% -depth 8 gray:- | od -An -v -tu1 -w"$w" | grep -v '^[ 0]*$' | sort -u |
        wc -l
}
# At least 8 distinct rows: boxes, as the Japanese texts were drawn before, have 2 to 4.
expect_glyphs() {  # what left top right bottom [dark]
    local rows
    rows=$(ink_rows "$2" "$3" "$4" "$5" "${6:-0}")
    if [ "$rows" -ge 8 ]; then pass "$1 drawn with glyphs ($rows distinct rows)"
    else fail "$1: drawn as empty boxes in $2,$3-$4,$5 (only $rows distinct rows of ink)"; fi
}

expect_glyphs "the 日本語 button in English" 845 296 895 318

# Each area holds Japanese text alone, in layout units of the Japanese interface.
click 853 307
for _ in $(seq 40); do
    [ "$(xdotool getwindowname "$window")" = "Halverin の設定" ] && break
    sleep 0.5
done
park_mouse
for _ in $(seq 20); do
    screenshot
    [ "$(ink_rows 52 100 140 122)" -ge 8 ] && break
    sleep 0.5
done
keep_screenshot settings_window_fallback_fonts_ja.png
while read -r what left top right bottom dark; do
    expect_text "$what" "$left" "$top" "$right" "$bottom" "${dark:-0}"
    expect_glyphs "$what" "$left" "$top" "$right" "$bottom" "${dark:-0}"
done <<'AREAS'
typing_card_title 52 100 140 122
typing_toggle_label 52 160 210 182
method_heading 52 259 110 274
tone_heading 52 315 130 330
classic_tone_title 83 351 130 371
keep_as_typed_label 52 432 320 452
switch_key_heading 52 527 110 542
custom_key_button 100 614 140 638
record_button 382 614 470 638
excluded_apps_heading 52 674 160 689
tray_card_heading 680 106 775 121
typing_state 680 127 825 162
switch_key_line 680 170 712 192
language_heading 552 260 606 275
japanese 845 296 895 318
full_screen_label 552 418 750 440
autocomplete_label 552 478 608 500
test_heading 552 556 660 571
author_line 28 796 48 812
close_button 842 792 892 816 1
AREAS

finish
