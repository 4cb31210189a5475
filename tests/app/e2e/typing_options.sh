#!/usr/bin/env bash
# The typing options, each switched on from outside while Halverin runs, with real keystrokes
# into Wine's Notepad: what each one adds, and the guard against its reported misfire.
source "$(dirname "$0")/session.bash"

start_halverin --tray
notepad=$(open_notepad)

check_typing() {  # KEYS EXPECTED WHAT
    clear_notepad "$notepad"
    type_keys "$1"
    expect_eq "$(settled_notepad_text 1)" "$2" "$3"
}

# Stores each NAME=VALUE from outside and waits until Halverin has read them.
options_set() {  # NAME=VALUE...
    local pair
    for pair in "$@"; do
        reg_set_dword "${pair%=*}" "${pair#*=}"
    done
    settings_read
}

check_typing 'nnuwowif fats saks' 'nnuwowif fats saks' "every option off"

options_set QuickTelex=1
check_typing 'nnuwowif ttoots viettel ccc' 'người thốt viettel cc' \
    "Quick Telex at a word's start only; the pair a third time gives the letters back"

options_set QuickTelex=0 QuickStart=1
check_typing 'fats jaf wans wa' 'phát già quán ưa' "quick start consonants; wa keeps its meaning"

options_set QuickStart=0 QuickEnd=1 KeepEnglish=1
check_typing 'saks dduwowgf cook' 'sách đường cook' \
    "quick end consonants where a syllable in use comes of it; an English word stays"

options_set QuickEnd=0 KeepEnglish=0 SentenceCapital=1
check_typing 'xin chaof. tooi ddi google.com v.v. nhes' 'xin chào. Tôi đi google.com v.v. nhé' \
    "a capital after a full stop, none in an address or after an abbreviation"
# A click into the emptied field puts the caret at its start, where a sentence begins.
clear_notepad "$notepad"
xdotool mousemove --window "$notepad" 200 150 click 1
type_keys 'xin chaof'
expect_eq "$(settled_notepad_text 1)" 'Xin chào' "a capital at the start of a field clicked into"

options_set SentenceCapital=0 EscRestores=1
clear_notepad "$notepad"
type_keys 'vieetj'
xdotool key Escape
type_keys ' nam'
expect_eq "$(settled_notepad_text 1)" 'vieetj nam' "Esc gives back the keys of the word"

options_set EscRestores=0

# Keys another program types (a password manager's auto-type) are composed while the option is
# on, as they always were, and left alone once it is off.
clear_notepad "$notepad"
probe inject-keys 'aa11 ' || fail "could not inject keys"
expect_eq "$(settled_notepad_text 1)" 'â11 ' "keys typed by other programs are composed by default"
options_set OtherProgramsKeys=0
clear_notepad "$notepad"
probe inject-keys 'aa11 ' || fail "could not inject keys"
expect_eq "$(settled_notepad_text 1)" 'aa11 ' "OtherProgramsKeys 0 leaves another program's keys alone"

probe close || fail "could not post WM_CLOSE"
wait_for_halverin_exit
expect_eq "$halverin_code" 0 "exit code after WM_CLOSE"
