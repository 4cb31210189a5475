# Sourced by the end-to-end tests of the ways of sending: starts our field that mishandles input
# coming close together (fussy_field.cpp says what each option models), chooses the way of
# sending for it and reads what typing shows there.
: "${HV_FUSSY_FIELD:?path of fussy-field.exe}"

# Starts the field with OPTIONS, the one before it closed first, and brings it to the front as
# a user does: without a window manager only a click makes it Windows' foreground window.
open_field() {  # OPTIONS...
    open_fixture "$HV_FUSSY_FIELD" 'Fussy field' "$@"
    xdotool mousemove --window "$field" 100 25 click 1
    eventually 10 field_in_front || fail "Wine did not bring the field to the front"
}
field_in_front() {
    probe foreground | grep -qx 'foreground fussy-field.exe'
}

# The user's way of sending for the field: a mode, or automatic.
send_in_field() {  # MODE
    reg_set_text SendModes "fussy-field.exe=$1"
    settings_read
}

shown_text() {
    probe edit-text HalverinFussyField
}

# Types KEYS into the emptied field, a key every DELAY ms (60 by default), and prints what it
# then shows.
typed_in_field() {  # KEYS [DELAY]
    xdotool mousemove --window "$field" 100 25 click 1
    xdotool key --delay 50 Escape
    type_keys "$1" "${2:-60}"
    settled_output 1 0 shown_text
}

expect_wrong() {  # ACTUAL RIGHT WHAT
    if [ "$1" = "$2" ]; then
        fail "$3: expected the field to go wrong, got it right [$1]"
    fi
    echo "ok: $3 [$1]"
}
