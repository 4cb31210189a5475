#!/usr/bin/env bash
# A field that completes inline like a browser's address bar: Telex words come out right in it,
# also when it lags behind keys typed fast, the old fault comes back with the setting off, and
# Notepad shows the same as before, with the caret at the end of the text or in front of text.
source "$(dirname "$0")/session.bash"
source "$(dirname "$0")/completion_field.bash"

start_halverin --tray
# Starts the field with OPTIONS, after closing the one before, and sets `field` to its window.
open_field() {  # OPTIONS...
    open_fixture "$HV_COMPLETION_FIELD" 'Completion field' "$@"
}

check_field() {  # KEYS EXPECTED WHAT [DELAY]
    xdotool mousemove --window "$field" 100 25 click 1
    xdotool key --delay 50 Escape
    type_keys "$1" "${4:-60}"
    expect_eq "$(settled_field_text)" "$2" "$3"
}

open_field

# Without Halverin's help the field shows "dđây ", "dđi học ", "nhaà " and "gooogle ".
check_field 'ddaay ' 'đây ' "a word whose first letter has a completion"
check_field 'ddi hocj ' 'đi học ' "two words, each with a completion"
check_field 'nhaf ' 'nhà ' "a tone mark while a completion is selected"
check_field 'google ' 'google ' "a word kept as typed, completed while it is retyped"

# Each character costs the field 15 ms and the keys come 5 ms apart, so the keys the hook passed
# still wait in its queue when a correction erases. Asked then, the field tells of its selection
# as it was before them: the first letter's completion has not come yet, or has, and is replaced
# by the next key ("vieetj nam" came out as "vệt nam").
open_field --slow
phrases=('thanhf phoos|thành phố' 'vieetj nam|việt nam' 'tieengs vieetj|tiếng việt'
    'nguowif ta|người ta' 'hocj sinh|học sinh' 'dduwowngf xa|đường xa' 'khoong cos|không có'
    'tooi ddi|tôi đi')
for phrase in "${phrases[@]}"; do
    check_field "${phrase%|*}" "${phrase#*|}" "${phrase%|*} in a field lagging behind the keys" 5
done
open_field

reg_set_dword ClearSelection 0
eventually 10 reg_is ClearSelection 0x0 || fail "ClearSelection should read 0"
settings_read
check_field 'ddaay ' 'dđây ' "with the setting off the Backspace erases the completion"
reg_set_dword ClearSelection 1
settings_read

notepad=$(open_notepad)
clear_notepad "$notepad"
type_keys 'ddaay ddi hocj nhaf google Tieengs Vieetj '
expect_eq "$(settled_notepad_text 1)" 'đây đi học nhà google Tiếng Việt ' "Notepad at the end"
xdotool key --delay 50 Home
type_keys 'ddaay nhaf '
expect_eq "$(settled_notepad_text 1)" 'đây nhà đây đi học nhà google Tiếng Việt ' \
    "Notepad in front of text"
