#!/usr/bin/env bash
# Without Direct2D the settings window cannot be drawn. Wine is told that d2d1.dll is absent:
# every request for the window then shows one message box in the interface language, never one
# over another, no window opens, and typing and the tray icon keep working.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=};d2d1="
source "$(dirname "$0")/session.bash"

message='Halverin không mở được cửa sổ cài đặt vì không nạp được Direct2D, DirectWrite hoặc Desktop Window Manager của Windows. Gõ tiếng Việt và icon khay vẫn dùng được.'
show_settings=0x8002

settings_windows() {
    prefix_windows Halverin.exe '^Cài đặt Halverin$' | wc -l
}

no_second_box() {  # WHAT
    if probe message-box 2000 >/dev/null; then
        fail "$1: a second message box appeared"
    fi
    echo "ok: $1 shows no second box"
}

reg_set_text UiLanguage vi
# Without arguments the program asks for its settings window at once.
start_halverin
expect_eq "$(probe message-box 20000)" "$message" "the start says why the window cannot open"
no_second_box "the start"
expect_eq "$(settings_windows)" 0 "no settings window opens"

eventually 20 tray_shows V || fail "the tray should show V, shows $(tray_state)"
click_tray_icon 1
eventually 10 tray_shows E || fail "a click should show E, shows $(tray_state)"
click_tray_icon 1
eventually 10 tray_shows V || fail "a second click should show V, shows $(tray_state)"
echo "ok: the tray icon switches typing"

notepad=$(open_notepad)
type_keys 'Tieengs Vieetj'
expect_eq "$(settled_notepad_text 1)" 'Tiếng Việt' "Telex typing works"

# Two requests while the first box is still open: the second one adds no box.
probe post "$show_settings" 0 0
probe post "$show_settings" 0 0
expect_eq "$(probe message-box 10000)" "$message" "a later request says it again"
no_second_box "two requests at once"
expect_eq "$(settings_windows)" 0 "still no settings window"

probe close || fail "could not post WM_CLOSE"
wait_for_halverin_exit
expect_eq "$halverin_code" 0 "exit code after WM_CLOSE"
