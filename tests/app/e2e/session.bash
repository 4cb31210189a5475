# Sourced by the end-to-end tests. Gives the test a Wine prefix of its own on the X display, and
# helpers to start Halverin, drive it and look at it. Everything started here ends with the test.
set -euo pipefail

: "${HV_HALVERIN:?path of Halverin.exe}" "${HV_PROBE:?path of halverin-probe.exe}"
: "${HV_REPO:?path of the repository}"
if [ -z "${DISPLAY:-}" ]; then
    echo "no X display: run the Windows tests under tools/with-display" >&2
    exit 1
fi

source "$HV_REPO/tools/wine-prefix.sh"
hv_wine_prefix_new

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# How long a Wine program that reads or writes something may take before it counts as hung.
answer_limit=${HV_ANSWER_LIMIT:-30}

expect_eq() {  # ACTUAL EXPECTED WHAT
    if [ "$1" != "$2" ]; then
        fail "$3: expected [$2], got [$1]"
    fi
    echo "ok: $3"
}

probe() {
    local waits_ms=0
    case $1 in
        wait-main-window | wait-no-main-window | message-box) waits_ms=$2 ;;
        hold-copy) waits_ms=$4 ;;
    esac
    hv_within $((answer_limit + waits_ms / 1000)) "halverin-probe $1" wine "$HV_PROBE" "$@" |
        tr -d '\r'
}

# Starts Halverin with the given arguments and waits for its main window.
start_halverin() {
    wine "$HV_HALVERIN" "$@" &
    halverin_pid=$!
    probe wait-main-window 30000 || fail "Halverin's main window did not appear"
    # The icon comes once the keyboard hook is in place; keys typed before it go past uncorrected.
    tray_window >/dev/null
}

# Waits (up to 20 s) for Halverin to end and sets halverin_code to its exit code.
wait_for_halverin_exit() {
    eventually 20 bash -c "! kill -0 $halverin_pid 2>/dev/null" || fail "Halverin did not end"
    halverin_code=0
    wait "$halverin_pid" || halverin_code=$?
}

reg_value() {  # NAME: the value under HKCU\Software\Halverin as reg prints it, e.g. 0x1
    hv_within "$answer_limit" "wine reg query $1" wine reg query 'HKCU\Software\Halverin' /v "$1" \
        2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { print $3 }'
}

reg_is() {  # NAME VALUE
    [ "$(reg_value "$1")" = "$2" ]
}

reg_set_dword() {  # NAME VALUE
    hv_within "$answer_limit" "wine reg add $1" \
        wine reg add 'HKCU\Software\Halverin' /v "$1" /t REG_DWORD /d "$2" /f >/dev/null
}

reg_set_text() {  # NAME TEXT
    hv_within "$answer_limit" "wine reg add $1" \
        wine reg add 'HKCU\Software\Halverin' /v "$1" /t REG_SZ /d "$2" /f >/dev/null
}

# Waits until Halverin has read every setting written before. Each change of the settings key
# makes it read the whole record and redraw the tray icon, so once the icon shows a later change
# of Enabled, the values written before it are read too. Enabled ends as it was.
settings_read() {
    local enabled
    enabled=$(reg_value Enabled) || true  # not stored yet: on
    if [ "$enabled" = 0x0 ]; then
        reg_set_dword Enabled 1
        eventually 20 tray_shows V || fail "the icon should show V after Enabled 1 from outside"
        reg_set_dword Enabled 0
        eventually 20 tray_shows E || fail "the icon should show E after Enabled 0 from outside"
    else
        reg_set_dword Enabled 0
        eventually 20 tray_shows E || fail "the icon should show E after Enabled 0 from outside"
        reg_set_dword Enabled 1
        eventually 20 tray_shows V || fail "the icon should show V after Enabled 1 from outside"
    fi
}

# Has the probe post MESSAGE WPARAM to Halverin's main window the moment COUNT typed keys
# (modifiers aside) have reached Halverin's hook. Returns once the probe watches, so the keys
# are typed after it; message_posted waits for the post.
post_after_keys() {  # COUNT MESSAGE WPARAM
    post_log=$(mktemp)
    hv_within 300 "halverin-probe post-after-keys" \
        wine "$HV_PROBE" post-after-keys "$1" "$2" "$3" 0 >"$post_log" 2>/dev/null &
    post_pid=$!
    eventually 20 grep -q '^ready' "$post_log" || fail "the probe could not watch the keys"
}

message_posted() {
    wait "$post_pid" || fail "nothing posted: $(tr -d '\r' <"$post_log" | tail -1)"
    echo "info: $(tr -d '\r' <"$post_log" | tail -1)"
    rm -f "$post_log"
}

# Runs COMMAND every tenth of a second until it succeeds, for up to SECONDS.
eventually() {  # SECONDS COMMAND...
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Unix process ids of this test's Wine processes whose command line mentions NAME. Windows of
# an earlier test may linger on the display for a moment, so every window is looked up by its
# process.
prefix_pids() {  # NAME
    local pid
    for pid in $(pgrep -f "$1" || true); do
        if hv_wine_prefix_runs "$pid"; then
            echo "$pid"
        fi
    done
}

# The visible X windows of this test's process NAME whose title matches PATTERN.
prefix_windows() {  # NAME PATTERN
    local pid
    for pid in $(prefix_pids "$1"); do
        xdotool search --all --onlyvisible --pid "$pid" --name "$2" 2>/dev/null || true
    done
}

# The first such window, waiting up to 20 s for it.
x_window() {  # NAME PATTERN
    local id=""
    for _ in $(seq 200); do
        id=$(prefix_windows "$1" "$2" | head -1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "no window named $2"
    echo "$id"
}

# Starts one of our fixture programs with OPTIONS, closing the one started before, sets
# `field_pid` and `field` to its window (titled TITLE), and moves it clear of Notepad and of the
# tray window in the top-left corner.
open_fixture() {  # PROGRAM TITLE OPTIONS...
    local program=$1 title=$2
    shift 2
    if [ -n "${field_pid:-}" ]; then
        kill "$field_pid"
        wait "$field_pid" || true
    fi
    wine "$program" "$@" >/dev/null 2>&1 &
    field_pid=$!
    field=$(x_window "$(basename "$program")" "^$title\$")
    xdotool windowmove --sync "$field" 1000 700
}

# Wine shows the notification area as a window of its own when the desktop has none; it hides
# it while no icon is left.
tray_window() {
    x_window explorer.exe '^Wine System Tray$'
}

# What the tray shows: "V" (cyan tag), "E" (lavender tag) or "none".
tray_state() {
    local id colours
    id=$(prefix_windows explorer.exe '^Wine System Tray$' | head -1)
    if [ -z "$id" ]; then
        echo none
        return
    fi
    colours=$(import -window "$id" png:- 2>/dev/null | convert - -format %c histogram:info:-) || true
    if grep -qi '#3DE0F5' <<<"$colours"; then
        echo V
    elif grep -qi '#B7A8FF' <<<"$colours"; then
        echo E
    else
        echo none
    fi
}

tray_shows() {  # V, E or none
    [ "$(tray_state)" = "$1" ]
}

# Clicks the first icon of the tray with the given button (1 left, 3 right).
click_tray_icon() {  # BUTTON
    xdotool mousemove --window "$(tray_window)" 10 10 click "$1"
}

# Starts Wine's Notepad, gives it the keyboard and prints its window id.
open_notepad() {
    wine notepad >/dev/null 2>&1 &
    local id
    id=$(x_window notepad '^Untitled - Notepad$')
    # Away from the tray window in the top-left corner, which must stay visible.
    xdotool windowmove --sync "$id" 300 200
    xdotool windowfocus --sync "$id"
    echo "$id"
}

# Types keys into the focused window: text through xdotool, at DELAY ms between keys.
type_keys() {  # TEXT [DELAY]
    xdotool type --delay "${2:-30}" -- "$1"
}

# What Notepad's edit box holds, line ends as "\n".
notepad_text() {
    probe notepad-text
}

# Runs COMMAND every half second until what it prints has not changed for SECONDS, and prints
# that. An application still busy with the keys may answer late or not at all; that counts as a
# change. With LENGTH above 0, a text shorter than that must stay unchanged for a minute before it
# counts as settled.
settled_output() {  # SECONDS LENGTH COMMAND...
    local seconds=$1 length=$2 previous current="" quiet=0 rounds=0 needed
    shift 2
    while :; do
        needed=$((seconds * 2))
        if [ "${#current}" -lt "$length" ]; then
            needed=120
        fi
        [ "$quiet" -lt "$needed" ] || break
        rounds=$((rounds + 1))
        [ "$rounds" -lt 2400 ] || fail "the text of $* did not settle in 20 minutes"
        sleep 0.5
        previous=$current
        if current=$("$@") && [ "$current" = "$previous" ]; then
            quiet=$((quiet + 1))
        else
            quiet=0
        fi
    done
    printf '%s' "$current"
}

# Notepad's text once it has settled for SECONDS (see settled_output).
settled_notepad_text() {  # SECONDS [LENGTH]
    settled_output "$1" "${2:-0}" notepad_text
}

# Empties Notepad with the keyboard, as a user would.
clear_notepad() {  # WINDOW
    xdotool windowfocus --sync "$1"
    xdotool key --delay 50 ctrl+a Delete
}

# Types KEYS into the emptied Notepad ($notepad) and prints what it then shows (see
# settled_output for LENGTH).
typed_in_notepad() {  # KEYS [LENGTH]
    clear_notepad "$notepad"
    type_keys "$1"
    settled_notepad_text 1 "${2:-0}"
}

# Runs COMMAND, which types and prints what it then shows, until that is EXPECTED, at most ten
# times, and checks the last: a file saved reaches the program in its own time, and the typing
# shows when it has.
expect_soon() {  # EXPECTED WHAT COMMAND...
    local expected=$1 what=$2 shown=""
    shift 2
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        shown=$("$@")
        [ "$shown" != "$expected" ] || break
    done
    expect_eq "$shown" "$expected" "$what"
}
