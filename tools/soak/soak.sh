#!/usr/bin/env bash
# Typing all day, compressed: mixed Telex typed with real keys into Wine's Notepad while
# Halverin runs, printing Halverin.exe's anonymous memory every HV_SOAK_EVERY keys. A measuring
# script, run on demand (tools/soak/run); it fails only when typing stops working.
#
#   HV_SOAK_KEYS      keys to type after the warm-up (default 100000)
#   HV_SOAK_WARMUP    keys typed before the baseline is taken (default 10000)
#   HV_SOAK_EVERY     keys between two figures (default 10000)
#   HV_SOAK_CHUNK     keys between two emptyings of Notepad (default 2000)
#   HV_SOAK_DELAY_MS  xdotool's delay between keys (default 0)
#   HV_SOAK_TYPING    "on" (default) or "off": Vietnamese typing off keeps only the hook busy
source "$HV_REPO/tests/app/e2e/session.bash"

total=${HV_SOAK_KEYS:-100000}
warmup=${HV_SOAK_WARMUP:-10000}
every=${HV_SOAK_EVERY:-10000}
chunk=${HV_SOAK_CHUNK:-2000}
delay=${HV_SOAK_DELAY_MS:-0}
typing=${HV_SOAK_TYPING:-on}
[ $((every % chunk)) -eq 0 ] && [ $((warmup % chunk)) -eq 0 ] ||
    fail "HV_SOAK_EVERY and HV_SOAK_WARMUP must be multiples of HV_SOAK_CHUNK"

keys=$(mktemp)
hv_at_exit 'rm -f "$keys"'

start_halverin --tray
if [ "$typing" = off ]; then
    reg_set_dword Enabled 0
    eventually 20 tray_shows E || fail "the icon should show E after Enabled 0"
fi
halverin=$(prefix_pids "$(basename "$HV_HALVERIN")" | head -1)
[ -n "$halverin" ] || fail "no process of $HV_HALVERIN"
notepad=$(open_notepad)

# Anonymous memory of the Wine process, in KiB: the Win32 heaps, stacks and Wine's own data.
anon_kib() {
    awk '/^Anonymous:/ { print $2 }' "/proc/$halverin/smaps_rollup"
}

# Types one chunk of keys, waits until every edit reached Notepad, checks that Vietnamese
# letters came out (or, with typing off, that none did) and empties Notepad.
seed=1
type_chunk() {
    awk -v seed="$seed" -v count="$chunk" -f "$HV_REPO/tools/soak/keys.awk" >"$keys"
    seed=$((seed + 1))
    # xargs splits the key list into command lines of a safe length.
    xargs -a "$keys" xdotool key --delay "$delay"
    # Digits end a word and pass untouched, and behind jobs still pending they are queued: once
    # Notepad ends with them (the line end is cut off by $()), every edit before them arrived.
    xdotool key Return 7 7 7 7 Return
    local shown lines tries=0
    until shown=$(notepad_text) && [ "${shown: -5}" = $'\n7777' ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 3000 ] || fail "Notepad did not receive the end of the keys"
        sleep 0.2
    done
    lines=$(printf '%s' "$shown" | grep -c '[ăâđêôơưàáảãạấầẩẫậắằẳẵặếềểễệốồổỗộớờởỡợứừửữựíìỉĩịýỳỷỹỵóòỏõọéèẻẽẹúùủũụ]' || true)
    if [ "$typing" = on ] && [ "$lines" -eq 0 ]; then
        fail "no Vietnamese letters in Notepad after $typed keys"
    fi
    if [ "$typing" = off ] && [ "$lines" -ne 0 ]; then
        fail "Vietnamese letters in Notepad with typing off"
    fi
    clear_notepad "$notepad"
    eventually 30 bash -c '[ -z "$(wine "$HV_PROBE" notepad-text | tr -d "\r")" ]' ||
        fail "Notepad was not emptied"
    typed=$((typed + chunk))
}

typed=0
start=$(date +%s)
echo "before typing: $(anon_kib) KiB"
while [ "$typed" -lt "$warmup" ]; do
    type_chunk
done
base=$(anon_kib)
echo "after $warmup keys of warm-up: $base KiB"
printf '%8s %12s %12s %8s\n' keys anon_KiB growth_KiB seconds
printf '%8d %12d %12d %8d\n' 0 "$base" 0 $(($(date +%s) - start))
typed=0
while [ "$typed" -lt "$total" ]; do
    type_chunk
    if [ $((typed % every)) -eq 0 ]; then
        now=$(anon_kib)
        printf '%8d %12d %12d %8d\n' "$typed" "$now" $((now - base)) $(($(date +%s) - start))
    fi
done
