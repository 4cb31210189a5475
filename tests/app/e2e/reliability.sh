#!/usr/bin/env bash
# 10,000 characters of mixed Telex, typed by xdotool far faster than a person types, come out
# exactly as the composer predicts: nothing lost, doubled or reordered.
source "$(dirname "$0")/session.bash"

: "${HV_COMPOSE:?path of the native halverin-compose}"
[ -x "$HV_COMPOSE" ] || fail "$HV_COMPOSE is missing: build the native preset first"

keys=$(mktemp)
expected=$(mktemp)
shown=$(mktemp)
hv_at_exit 'rm -f "$keys" "$expected" "$shown"'

# Vietnamese words in Telex keys, English words, numbers and punctuation, in capitals now and
# then, drawn with a fixed seed.
awk 'BEGIN {
    srand(20260601)
    n = split("tieengs vieetj nguwowif ddaay khoong dduwowcj hoaf thuyr quaan gias nuwowcs " \
              "ddeepj cuar laf mootj hai ba boons nawm truwowngf hojc sinh vieen giaos xin " \
              "chaof camr own banj tooi yeeu quee huwowng ddaats nuwowcs khoer ngux chuwx " \
              "vaanf thowf giowf phuowng nghieeng ruwowuj tuaans hoir lowps " \
              "the windows class keyboard hello test file halverin string", words, " ")
    split(". ,!?", marks, "")
    text = ""
    while (length(text) < 10000) {
        word = words[int(rand() * n) + 1]
        r = rand()
        if (r < 0.08) word = toupper(substr(word, 1, 1)) substr(word, 2)
        else if (r < 0.10) word = toupper(word)
        else if (r < 0.13) word = int(rand() * 3000)
        text = text word
        r = rand()
        if (r < 0.10) text = text marks[int(rand() * 5) + 1] " "
        else if (r < 0.13) text = text "\n"
        else text = text " "
    }
    text = substr(text, 1, 10000)
    if (substr(text, 10000) == "\n") text = substr(text, 1, 9999) "."
    printf "%s", text
}' >"$keys"
[ "$(wc -m <"$keys")" -eq 10000 ] || fail "the key text should be 10,000 characters"
"$HV_COMPOSE" <"$keys" >"$expected"

start_halverin --tray
notepad=$(open_notepad)
# No delay between keys: xdotool presses and releases Shift for a later capital while the worker
# is still replaying an earlier "!" or "?", which is where a replay can go wrong.
xdotool type --delay "${HV_RELIABILITY_DELAY_MS:-0}" --file "$keys"
settled_notepad_text 3 "$(wc -m <"$expected")" >"$shown"

if ! cmp -s "$shown" "$expected"; then
    echo "first difference:" >&2
    cmp "$shown" "$expected" >&2 || true
    diff <(fold -w 80 "$shown") <(fold -w 80 "$expected") | head -20 >&2 || true
    fail "Notepad does not show what the composer predicts"
fi
echo "ok: $(wc -m <"$shown") characters shown exactly as predicted"
