#!/usr/bin/env bash
# The settings window drawn whole at the scales users meet: on screens of several sizes and
# display scalings, in each interface language, every control's outline shows on all four
# sides. Each screen is a private X screen of its own size, with Wine's display scaling set in
# the prefix; the controls' places come from the window's accessibility tree, read from another
# process, and the pixels along each side from a screenshot kept as an artifact.
#
# usage: settings_window_scale_test.sh <harness.exe> <accessibility-probe.exe> <artifact folder>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

# screen  DPI  window at that scale
#   1280 x 800 at 100 %: the window shrinks to fit (0.919), the scale where outlines went missing;
#   1366 x 768 at 100 % (0.880); 1920 x 1080 at 150 %, shrunk to fit (1.254); 125 %, 150 %, 175 %.
cases='
1280x800 96 882x768
1366x768 96 845x736
1600x1000 96 960x836
1920x1080 144 1203x1048
2000x1600 120 1200x1045
2000x1600 144 1440x1254
2000x1600 168 1680x1463
'

if [ "${1:-}" != --screen ]; then
    failed=0
    while read -r screen dpi window_size; do
        [ -n "$screen" ] || continue
        echo "--- $screen at $dpi DPI"
        HV_SCREEN_SIZE=$screen "$root/tools/with-display" \
            bash "$0" --screen "$screen" "$dpi" "$window_size" "$@" || failed=$((failed + 1))
    done <<<"$cases"
    if [ $failed -gt 0 ]; then
        echo "$failed screen(s) failed"
        exit 1
    fi
    exit 0
fi

# One screen: --screen <WIDTHxHEIGHT> <DPI> <window WIDTHxHEIGHT> <harness> <probe> <artifacts>
screen=$2
dpi=$3
expected_window_size=$4
exe=$5
reader=$6
artifacts=$7/scales
source "$here/settings_window_lib.sh"

# Wine's display scaling, as the control panel stores it.
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n' \
    "$dpi" >"$prefix/dpi.reg"
hv_within 120 "wine regedit, the display scaling" \
    wine regedit /S "Z:${prefix//\//\\}\\dpi.reg" >/dev/null 2>&1
hv_within 120 "wineserver -w, after regedit" wineserver -w

start_program "$exe"
scale_of() { awk -v v="$1" -v w="$WIDTH" 'BEGIN { printf "%d", v * w / 960 }'; }
# A point in layout units, in pixels from the window's corner at this scale.
at() { echo "$(scale_of "$1") $(scale_of "$2")"; }
xdotool mousemove $((wx + $(scale_of 520))) $((wy + $(scale_of 20)))
for _ in $(seq 60); do
    screenshot
    # shellcheck disable=SC2046
    near "$(pixel $(at 920 804))" '#3DE0F5' 8 && break
    sleep 1
done

read_as() { hv_within 30 "the accessibility probe's $1" wine "$reader" "$@" 2>/dev/null | tr -d '\r'; }

for language in English 'Tiếng Việt' 日本語; do
    read_as do-default "$language" >/dev/null
    tag=$(case $language in English) echo en ;; Tiếng*) echo vi ;; *) echo ja ;; esac)
    label="$screen at $dpi DPI, $tag"
    # The tree follows the page at each repaint; the screenshot is taken once it shows the
    # language chosen, and taken again while a side is missing, in case the paint was late.
    for _ in $(seq 20); do
        read_as tree >"$prefix/tree.txt"
        grep -qF "radio button|$language|checked" "$prefix/tree.txt" && break
        sleep 0.5
    done
    for attempt in 1 2 3; do
        screenshot
        python3 "$here/control_borders.py" "$shot" "$screen_width" "$wx" "$wy" "$WIDTH" \
            "$label" <"$prefix/tree.txt" >"$prefix/borders.txt" && break
        sleep 1
    done
    if grep '^FAIL' "$prefix/borders.txt"; then
        failures=$((failures + $(grep -c '^FAIL' "$prefix/borders.txt")))
    else
        pass "$label: every control's outline is drawn on all four sides"
    fi
    keep_window_picture "settings_window_${screen}_${dpi}dpi_$tag.png"
done

finish
