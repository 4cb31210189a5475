#!/usr/bin/env bash
# Runs halverin-input-soak under Wine and prints its anonymous memory after every round:
#   tools/soak/input_soak.sh EXE sendinput|queue ROUNDS KEYS
# SendInput needs an X display (DISPLAY, or tools/with-display around this script).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
exe=$1
shift
source "$repo/tools/wine-prefix.sh"
hv_wine_prefix_new
fifo=$(mktemp -u)
mkfifo "$fifo"
hv_at_exit 'rm -f "$fifo"'

wine "$exe" "$@" >"$fifo" &
exec 3<"$fifo"
pid=""
base=""
printf '%6s %12s %12s\n' round anon_KiB growth_KiB
while read -r -u 3 word round; do
    round=${round%$'\r'}
    [ "$word" = round ] || continue
    if [ -z "$pid" ]; then
        for candidate in $(pgrep -f "$(basename "$exe")"); do
            if tr '\0' '\n' <"/proc/$candidate/environ" 2>/dev/null |
                grep -qx "WINEPREFIX=$WINEPREFIX"; then
                pid=$candidate
            fi
        done
    fi
    anon=$(awk '/^Anonymous:/ { print $2 }' "/proc/$pid/smaps_rollup")
    base=${base:-$anon}
    printf '%6d %12d %12d\n' "$round" "$anon" $((anon - base))
done
wait
