#!/usr/bin/env bash
# Shorthand and English words with real keystrokes in Wine's Notepad: an abbreviation from the
# user's file expands, Backspace takes it back, a change to the file is picked up at once, and
# "Keep English words as typed" leaves an English word alone; "Edit shorthand…" in the tray menu
# creates the file with examples and opens it.
source "$(dirname "$0")/session.bash"

appdata=$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
folder=$(winepath -u "$appdata")/Halverin

start_halverin --tray

# "Edit shorthand…" creates the missing file with examples and opens it. The menu, from the
# bottom: Exit, Settings..., separator, Keep English..., Edit shorthand...
# A menu opened on a loaded machine may miss keys sent too early: it is tried three times.
for _ in 1 2 3; do
    click_tray_icon 3
    sleep 1
    xdotool key --delay 100 Up Up Up Up Return
    eventually 10 test -s "$folder/shorthand.txt" && break
    xdotool key Escape
done
test -s "$folder/shorthand.txt" || fail "Edit shorthand… should create the file"
grep -q "^vn"$'\t' "$folder/shorthand.txt" || fail "the new file should hold the examples"
x_window notepad 'shorthand' >/dev/null
echo "ok: Edit shorthand… creates the file and opens it in Notepad"
# Only one Notepad at a time: the typing below reads the one it types into.
for pid in $(prefix_pids notepad); do
    kill "$pid" 2>/dev/null || true
done
no_notepad() {
    [ -z "$(prefix_pids notepad)" ]
}
eventually 20 no_notepad || fail "the Notepad of the shorthand file did not end"

printf 'vn\tVi\xe1\xbb\x87t Nam\n' >"$folder/shorthand.txt"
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

