#!/usr/bin/env bash
# Editing a word with real keystrokes in Wine's Notepad: after a Backspace the word goes on from
# the letters on screen, a shortcut ends the word and what its end remembers, and an abbreviation
# made of letters and digits expands in Telex as in VNI.
source "$(dirname "$0")/session.bash"

appdata=$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
folder=$(winepath -u "$appdata")/Halverin
mkdir -p "$folder"
printf 'vn\tVi\xe1\xbb\x87t Nam\nk2\tkh\xc3\xb4ng hai\n' >"$folder/shorthand.txt"

start_halverin --tray
notepad=$(open_notepad)

# Each row: what is checked, the keys typed into an empty Notepad (xdotool commands, one after
# the other), and the text Notepad must show. The texts are what a user expects, written out.
rows=(
    "a tone after a Backspace goes on the horned pair on screen"
    "type_keys nguoiw; xdotool key BackSpace; type_keys f"
    "ngườ"

    "a tone undone after a Backspace shows the keys typed"
    "type_keys nguowif; xdotool key BackSpace; type_keys 'f '"
    "nguowf "

    "a word re-opened by a Backspace after its space goes on from its keys"
    "type_keys 'nguowif '; xdotool key BackSpace; type_keys f"
    "nguowif"

    "letters typed again go before the tone typed after the erased ones"
    "type_keys tieengs; xdotool key BackSpace BackSpace; type_keys 'ngs '"
    "tieengs "

    "a capital word shortened and typed on"
    "type_keys 'Dduwowngf'; xdotool key BackSpace BackSpace BackSpace; type_keys 'owngf '"
    "Đường "

    "a shortcut ends the word: the next Backspace re-opens nothing"
    "type_keys 'vieet '; xdotool key ctrl+End BackSpace; type_keys j"
    "viêtj"

    "an abbreviation taken back before a shortcut expands when typed again after it"
    "type_keys 'vn '; xdotool key BackSpace ctrl+End; type_keys ' vn '"
    "vn Việt Nam "

    "an abbreviation with a digit expands in Telex"
    "type_keys 'k2 K2.'"
    "không hai Không hai."
)
for ((i = 0; i < ${#rows[@]}; i += 3)); do
    clear_notepad "$notepad"
    eval "${rows[i + 1]}"
    expect_eq "$(settled_notepad_text 1)" "${rows[i + 2]}" "${rows[i]}"
done
