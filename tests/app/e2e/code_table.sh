#!/usr/bin/env bash
# Real keystrokes into Wine's Notepad with a code table chosen: Notepad gets each letter in the
# table's form (TCVN3's and VNI's bytes as the Windows-1252 characters a .VnTime or VNI-Times
# font shows), as halverin-compose --code-table predicts, and a Backspace after a letter of two
# characters erases both.
source "$(dirname "$0")/session.bash"
: "${HV_COMPOSE:?path of the native halverin-compose}"
[ -x "$HV_COMPOSE" ] || fail "$HV_COMPOSE is missing: build the native preset first"

# What the keys give in a table, "\b" standing for a Backspace.
predicted() {  # TABLE KEYS
    printf '%b' "$2" | "$HV_COMPOSE" --code-table "$1"
}

# Types KEYS into an empty Notepad, a Backspace for each "\b", and compares the text with the
# prediction.
check_table() {  # TABLE KEYS WHAT
    local expected part first=1
    expected=$(predicted "$1" "$2")
    clear_notepad "$notepad"
    while IFS= read -r -d $'\b' part || [ -n "$part" ]; do
        [ "$first" = 1 ] || xdotool key BackSpace
        first=0
        [ -z "$part" ] || type_keys "$part"
    done < <(printf '%b' "$2")
    expect_eq "$(settled_notepad_text 1 "${#expected}")" "$expected" "$3"
}

sentence='Tieengs Vieetj laf ngoon nguwx cuar nguwowif Vieetj Nam.'
reg_set_text CodeTable tcvn3
start_halverin --tray
notepad=$(open_notepad)

expect_eq "$(predicted tcvn3 'Tieengs Vieetj ddeens')" "TiÕng ViÖt ®Õn" "the TCVN3 prediction"
check_table tcvn3 "$sentence" "a Telex sentence in TCVN3"
check_table tcvn3 'Vieetj cas\bo' "a Backspace after a TCVN3 letter"

reg_set_text CodeTable vni
eventually 10 reg_is CodeTable vni || fail "CodeTable should read vni"
settings_read
expect_eq "$(predicted vni 'Vieetj cas\bo')" "Vieät co" "the VNI prediction"
check_table vni "$sentence" "a Telex sentence in VNI"
check_table vni 'Vieetj cas\bo' "a Backspace after a two-character VNI letter"
check_table vni 'nguowif\b\bi ddeen' "Backspaces inside a VNI word"

reg_set_text CodeTable unicode
settings_read
check_table unicode 'Vieetj cas\bo' "back to Unicode"
