#!/usr/bin/env bash
# A click while corrections are still being sent, with real keys in Wine's Notepad: a line typed
# fast, a click at the end of the line above it the moment the last key is typed, then a Z. What
# was typed before the click stays where it was typed, corrected, and the Z lands at the click.
# The texts expected are the typing written out.
source "$(dirname "$0")/session.bash"

reg_set_dword KeepEnglish 1
start_halverin --tray
notepad=$(open_notepad)

# Each row: what is checked, the second line's keys, the pause between keys (ms), and the text
# the second line must show.
# The keysyms that type TEXT, one word each, for a key command that other commands can follow.
keysyms() {  # TEXT
    local j c
    for ((j = 0; j < ${#1}; j++)); do
        c=${1:j:1}
        [ "$c" != ' ' ] || c=space
        printf '%s\n' "$c"
    done
}

rows=(
    "an English word restored at its end" 'This is a test of ' 30 'This is a test of '
    "Vietnamese words" 'Nguwowif Vieetj Nam raats thuwowng' 8 'Người Việt Nam rất thương'
)
for ((i = 0; i < ${#rows[@]}; i += 4)); do
    for round in 1 2 3 4; do
        clear_notepad "$notepad"
        type_keys 'Hello'
        xdotool key Return
        # The line end is there, though the shell drops it from what it reads.
        expect_eq "$(settled_notepad_text 1)" 'Hello' "the first line, round $round"
        read -r x y < <(probe notepad-line-end 0) || fail "no point at the end of the first line"
        # One xdotool run: the click follows the last key with no pause.
        mapfile -t keys < <(keysyms "${rows[i + 1]}")
        xdotool key --delay "${rows[i + 2]}" "${keys[@]}" mousemove "$x" "$y" click 1 type Z
        expect_eq "$(settled_notepad_text 1)" "HelloZ"$'\n'"${rows[i + 3]}" \
            "${rows[i]}, a click at the end of the first line, round $round"
    done
done
