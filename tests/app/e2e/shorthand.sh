#!/usr/bin/env bash
# Shorthand and English words with real keystrokes in Wine's Notepad: an abbreviation from the
# user's file expands, Backspace takes it back, a change to the file is picked up at once, and
# "Keep English words as typed" leaves an English word alone.
source "$(dirname "$0")/session.bash"

appdata=$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
folder=$(winepath -u "$appdata")/Halverin
mkdir -p "$folder"
printf 'vn\tVi\xe1\xbb\x87t Nam\n' >"$folder/shorthand.txt"

start_halverin --tray
notepad=$(open_notepad)

check_typing() {  # KEYS EXPECTED WHAT
    clear_notepad "$notepad"
    type_keys "$1"
    expect_eq "$(settled_notepad_text 1)" "$2" "$3"
}

check_typing 'vn Vn.' 'Việt Nam Việt Nam.' "abbreviations expand at word ends"
clear_notepad "$notepad"
type_keys 'vn '
xdotool key BackSpace
expect_eq "$(settled_notepad_text 1)" 'vn' "Backspace right after takes the expansion back"

# The file is watched: an entry added now is used for the next word.
printf 'vn\tVi\xe1\xbb\x87t Nam\nko:kh\xc3\xb4ng\n' >"$folder/shorthand.txt"
sleep 1
check_typing 'ko vn ' 'không Việt Nam ' "an entry added to the file"

reg_set_dword Shorthand 0
sleep 1
check_typing 'vn ' 'vn ' "shorthand turned off"

check_typing 'coffeepot ' 'cofeepot ' "an English word without the option"
reg_set_dword KeepEnglish 1
sleep 1
check_typing 'coffeepot thus ' 'coffeepot thú ' "English words kept, Vietnamese still composed"
