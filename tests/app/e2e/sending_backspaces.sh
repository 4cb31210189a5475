#!/usr/bin/env bash
# Backspaces in fields that lose them when text comes close: the automatic choice never sends a
# Backspace in one batch with text to a control of no known class, and typing over a selection
# loses no letter where Backspaces followed quickly by text are lost. Each field is first shown
# to go wrong with a way that does not suit it, so that a field that stopped misbehaving cannot
# pass for a way that works.
source "$(dirname "$0")/session.bash"
source "$(dirname "$0")/fussy_field.bash"

words='tieengs vieetj ddepj quas '
words_shown='tiếng việt đẹp quá '

start_halverin --tray

# A field that loses a Backspace sent in one batch with a character: its class is in no fast
# row, so the automatic choice does not send so.
open_field --class HalverinCanvas --lose-backspace-within 5
send_in_field fast
expect_wrong "$(typed_in_field "$words")" "$words_shown" \
    "fast in a field that loses a Backspace sent with a character"
send_in_field automatic
expect_eq "$(typed_in_field "$words")" "$words_shown" \
    "the automatic choice in the field that loses a Backspace sent with a character"

# A field that loses a Backspace followed by text within 50 ms, as browser chat editors do:
# the standard way's 12 ms are not enough, typing over a selection needs no Backspace.
open_field --class HalverinChatEditor --lose-backspace-before-text 50
send_in_field automatic
expect_wrong "$(typed_in_field "$words")" "$words_shown" \
    "the automatic choice in a field that loses Backspaces followed by text"
send_in_field select
# A key every 150 ms: Wine's SendInput lets a key typed meanwhile in between the Shift press and
# release that go around the Left keys (Windows does not), and that key would count as typed
# with Shift held.
expect_eq "$(typed_in_field "$words" 150)" "$words_shown" \
    "select in the field that loses Backspaces followed by text"
