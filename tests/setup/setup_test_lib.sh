# Shared by the setup test scripts: a Wine prefix of their own, checks, the probe, and driving
# task dialogs with xdotool. Expects PROBE (setup_probe.exe) to be set; needs an X display.

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/wine-prefix.sh"

failures=0

# Gives the script a new Wine prefix and a scratch folder $work, both removed when it exits.
start_in_new_prefix() {
    hv_wine_prefix_new
    work=$(mktemp -d)
    hv_at_exit 'rm -rf "$work"'
}

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect_eq WHAT ACTUAL EXPECTED
expect_eq() {
    if [ "$2" != "$3" ]; then
        fail "$1"$'\n'"  expected: $3"$'\n'"  actual:   $2"
    fi
}

# expect_contains WHAT TEXT PART
expect_contains() {
    case "$2" in
        *"$3"*) ;;
        *) fail "$1: no \"$3\" in"$'\n'"$2" ;;
    esac
}

# expect_lacks WHAT TEXT PART
expect_lacks() {
    case "$2" in
        *"$3"*) fail "$1: unexpected \"$3\" in"$'\n'"$2" ;;
        *) ;;
    esac
}

# expect_file WHAT FILE EXPECTED: the file holds exactly these bytes, line ends included.
expect_file() {
    if ! printf '%s' "$3" | cmp -s - "$2"; then
        fail "$1"$'\n'"  expected: $(printf '%s' "$3" | od -An -c)"$'\n'"  actual:   $(od -An -c "$2")"
    fi
}

# Commands that wait take their limit in seconds (wait-window NAME SECONDS); none hangs the test.
probe() {
    local waits=0
    case $1 in
        wait-window | wait-no-window) waits=${3:-0} ;;
    esac
    hv_within $((30 + waits)) "setup_probe $1" wine "$PROBE" "$@"
}

# The texts of the visible dialog once it shows PART, or a failure after 30 s.
dialog_showing() {
    local texts
    for _ in $(seq 60); do
        texts=$(probe dialog-texts 2>/dev/null)
        case "$texts" in
            *"$1"*) printf '%s\n' "$texts"; return 0 ;;
        esac
        sleep 0.5
    done
    fail "no dialog showing \"$1\"; last seen:"$'\n'"$texts"
    return 1
}

# Clicks the visible dialog's control with the id, with a real X mouse click.
click_control() {
    local xy
    xy=$(probe control-center "$1") || { fail "no control $1 in the dialog"; return 1; }
    # shellcheck disable=SC2086
    xdotool mousemove $xy click 1
}

click_check_box() {
    local xy
    xy=$(probe check-box-center) || { fail "no check box in the dialog"; return 1; }
    # shellcheck disable=SC2086
    xdotool mousemove $xy click 1
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
