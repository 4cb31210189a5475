#!/usr/bin/env bash
# Shorthand and English words with real keystrokes in Wine's Notepad: an abbreviation from the
# user's file expands, Backspace takes it back right after it (not after Enter), a change to the
# file is picked up, also when an editor held the file while saving it, a refused file is told
# about without a message box, and "Keep English words as typed" leaves an English word alone;
# "Edit shorthand…" in the tray menu creates the file with examples and opens it.
source "$(dirname "$0")/session.bash"

appdata=$(hv_within "$answer_limit" "wine cmd" wine cmd /c 'echo %APPDATA%' 2>/dev/null |
    tr -d '\r')
folder=$(winepath -u "$appdata")/Halverin

start_halverin --tray

# "Edit shorthand…" creates the missing file with examples and opens it. The menu, from the
# bottom: Exit, Settings..., separator, Convert clipboard..., separator, Typing options, Keep
# English..., Edit shorthand...
# A menu opened on a loaded machine may miss keys sent too early: it is tried three times.
for _ in 1 2 3; do
    click_tray_icon 3
    sleep 1
    xdotool key --delay 100 Up Up Up Up Up Up Return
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

# Types KEYS into the emptied Notepad until it shows EXPECTED, for a change the program picks
# up in its own time; at most ten tries.
check_typing_soon() {  # KEYS EXPECTED WHAT
    expect_soon "$2" "$3" typed_in_notepad "$1"
}

check_typing 'vn Vn.' 'Việt Nam Việt Nam.' "abbreviations expand at word ends"
clear_notepad "$notepad"
type_keys 'vn '
xdotool key BackSpace
expect_eq "$(settled_notepad_text 1)" 'vn' "Backspace right after takes the expansion back"
# Enter may have sent a chat message: the Backspace after it erases only the line break.
clear_notepad "$notepad"
type_keys 'Hello vn'
xdotool key Return
xdotool key BackSpace
expect_eq "$(settled_notepad_text 1)" 'Hello Việt Nam' "Backspace after Enter is only a Backspace"

# The file is watched: an entry added now is used for the next word.
printf 'vn\tVi\xe1\xbb\x87t Nam\nko:kh\xc3\xb4ng\n' >"$folder/shorthand.txt"
check_typing_soon 'ko vn ' 'không Việt Nam ' "an entry added to the file"

# An editor that holds the file without sharing while it saves: the save is read once it lets
# go, though the folder reported the change while the file could not be read.
saved=$(mktemp)
printf 'vn\tVi\xe1\xbb\x87t Nam\nhn:H\xc3\xa0 N\xe1\xbb\x99i\n' >"$saved"
probe hold-copy "$(winepath -w "$saved")" "$(winepath -w "$folder/shorthand.txt")" 3000 ||
    fail "the probe could not save the file while holding it"
rm -f "$saved"
check_typing_soon 'hn ' 'Hà Nội ' "a save made while the file was held"

# A refused file is told about without a message box, which would hold the main thread and
# with it the watch of the registry; the table in use stays.
printf 'vn\tVi\xe1\xbbt Nam\nhn:x\n' >"$folder/shorthand.txt"
if probe message-box 3000 >/dev/null; then
    fail "a shorthand file that is not UTF-8 should not open a message box"
fi
echo "ok: no message box for a refused shorthand file"
check_typing 'hn ' 'Hà Nội ' "the table in use stays when a file is refused"
reg_set_dword Shorthand 0
check_typing_soon 'vn ' 'vn ' "shorthand turned off after a file was refused"


check_typing 'coffeepot ' 'cofeepot ' "an English word without the option"
reg_set_dword KeepEnglish 1
settings_read
check_typing 'coffeepot thus. Tooi thaays thus ' 'coffeepot thus. Tôi thấy thú ' \
    "English words kept, Vietnamese still composed, each by its sentence"

