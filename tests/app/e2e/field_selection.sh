#!/usr/bin/env bash
# Corrections in fields that refuse some of what is typed lose no letter: an edit control
# limited in length and one that drops invisible characters tell their selection, so nothing is
# typed to find it. A field that completes inline without telling its selection still comes out
# right, and undo in Notepad right after a correction brings back no invisible character.
source "$(dirname "$0")/session.bash"
source "$(dirname "$0")/completion_field.bash"
: "${HV_TYPING_FIELD:?path of typing-field.exe}"

start_halverin --tray

# Starts one field (completion-field.exe or typing-field.exe with OPTIONS) and sets `field` to
# its window and `field_class` to its window class; the field before it is closed first.
open_field() {  # PROGRAM TITLE CLASS OPTIONS...
    local program=$1 title=$2
    field_class=$3
    shift 3
    open_fixture "$program" "$title" "$@"
}

shown_text() {
    probe edit-text "$field_class"
}

check_field() {  # KEYS EXPECTED WHAT
    xdotool mousemove --window "$field" 100 25 click 1
    xdotool key --delay 50 Escape
    type_keys "$1" 60
    expect_eq "$(settled_output 1 0 shown_text)" "$2" "$3"
}

# Without the answer of the field, a refused invisible character costs a letter: "à", "tếng", "ếng ệệp qá".
open_field "$HV_TYPING_FIELD" 'Typing field' HalverinTypingField --limit 2
check_field 'caf' 'cà' "a field limited to two characters holding ca, then f"
open_field "$HV_TYPING_FIELD" 'Typing field' HalverinTypingField --limit 5
check_field 'tieengs' 'tiếng' "a field limited to the word's length"
open_field "$HV_TYPING_FIELD" 'Typing field' HalverinTypingField --drop-invisible
check_field 'tieengs vieetj ddeepj quas' 'tiếng việt đệp quá' \
    "a field that drops invisible characters"

# A field that completes inline and does not answer EM_GETSEL gets the invisible character; without it
# it would show "dđây " and "nhaà ".
open_field "$HV_COMPLETION_FIELD" 'Completion field' HalverinCompletionField --refuse-selection
check_field 'ddaay ' 'đây ' "a completion in a field that does not tell its selection"
check_field 'nhaf ' 'nhà ' "a tone mark while a completion no one tells of is selected"

notepad=$(open_notepad)
clear_notepad "$notepad"
type_keys 'tieengs'
expect_eq "$(settled_notepad_text 1)" 'tiếng' "Notepad before undo"
xdotool key --delay 50 ctrl+z
undone=$(settled_notepad_text 1)
if [[ $undone == *$'\u200b'* ]]; then
    fail "undo in Notepad brought back the invisible character: [$(printf '%s' "$undone" | od -An -c | tr -s ' ')]"
fi
echo "ok: undo in Notepad brings back no invisible character ([$undone])"
