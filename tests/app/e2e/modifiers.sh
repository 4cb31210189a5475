#!/usr/bin/env bash
# Shortcuts pressed at full speed right after a word that is still being corrected act after the
# correction; Ctrl+Shift with a click between does not switch typing; stopping Halverin while
# corrections are queued still delivers every key it swallowed.
source "$(dirname "$0")/session.bash"

start_halverin --tray
notepad=$(open_notepad)

# Each row: what is checked, the keys typed into an empty Notepad (xdotool runs one after the
# other, so the keys follow at machine speed), and the text Notepad must show.
word() {  # "Tiếng Việt", its last letters in two more runs as a fast typist's keys come
    xdotool type --delay 0 'Tieengs Viee'
    xdotool type t
    xdotool type j
}
rows=(
    "Ctrl+End right after j"
    "word; xdotool key ctrl+End; xdotool type ' X'"
    "Tiếng Việt X"

    "Ctrl+End 10 ms after j"
    "word; sleep 0.01; xdotool key ctrl+End; xdotool type ' X'"
    "Tiếng Việt X"

    "Alt+Tab right after j"
    "word; xdotool key alt+Tab; xdotool type ' X'"
    "Tiếng Việt X"

    "Alt+Tab 10 ms after j"
    "word; sleep 0.01; xdotool key alt+Tab; xdotool type ' X'"
    "Tiếng Việt X"

    "Ctrl+Home right after the word"
    "xdotool type --delay 0 'Tieengs Vieetj'; xdotool key ctrl+Home; xdotool type X"
    "XTiếng Việt"

    "plain Home right after the word"
    "xdotool type --delay 0 'Tieengs Vieetj'; xdotool key Home; xdotool type X"
    "XTiếng Việt"

    "Shift+Home right after the word selects the corrected line"
    "xdotool type --delay 0 'Tieengs Vieetj'; xdotool key shift+Home; xdotool type X"
    "X"

    "Ctrl+Left right after the word lands before the corrected word"
    "xdotool type --delay 0 'Tieengs Vieetj'; xdotool key ctrl+Left; xdotool type X"
    "Tiếng XViệt"
)
for ((i = 0; i < ${#rows[@]}; i += 3)); do
    clear_notepad "$notepad"
    eval "${rows[i + 1]}"
    expect_eq "$(settled_notepad_text 1)" "${rows[i + 2]}" "${rows[i]}"
done

# Ctrl+Shift+click extends a selection; typing stays on. The click goes below the text, where
# it leaves the caret at the end.
clear_notepad "$notepad"
xdotool type --delay 20 'Vieetj '
eval "$(xdotool getwindowgeometry --shell "$notepad")"
xdotool mousemove --window "$notepad" $((WIDTH / 2)) $((HEIGHT - 40)) \
    keydown ctrl keydown shift click 1 keyup shift keyup ctrl
xdotool type --delay 20 'Vieetj '
expect_eq "$(settled_notepad_text 1)" "Việt Việt " "Ctrl+Shift+click keeps typing on"
[ "$(reg_value Enabled)" != 0x0 ] || fail "Ctrl+Shift+click should store no switch"

# Two sentences at machine speed, and Halverin is stopped the moment its hook has taken the last
# key: the corrections still queued are sent before it ends. Keys the hook has not seen yet are
# not Halverin's to deliver, so the stop waits for them.
sentences='Tieengs Vieetj laf ngoon nguwx cuar nguwowif Vieetj Nam. Dduwowngf xa mowis bieets ngwaj hay, khoong ddi thif khoong ddeens.'
shown='Tiếng Việt là ngôn ngữ của người Việt Nam. Đường xa mới biết ngựa hay, không đi thì không đến.'
clear_notepad "$notepad"
post_after_keys ${#sentences} 0x10 0  # WM_CLOSE
xdotool type --delay 0 -- "$sentences"
message_posted
wait_for_halverin_exit
expect_eq "$halverin_code" 0 "Halverin ends after WM_CLOSE"
expect_eq "$(settled_notepad_text 1)" "$shown" "WM_CLOSE during a backlog loses nothing"

# The same at the end of the session: Windows may end the process as soon as WM_ENDSESSION
# returns.
start_halverin --tray
xdotool windowfocus --sync "$notepad"
clear_notepad "$notepad"
post_after_keys ${#sentences} 0x16 1  # WM_ENDSESSION, the session ends
xdotool type --delay 0 -- "$sentences"
message_posted
expect_eq "$(settled_notepad_text 1)" "$shown" "WM_ENDSESSION during a backlog loses nothing"
probe close
wait_for_halverin_exit
