# Source this file to get a fresh Wine prefix for a test run, so that no two runs share a
# registry, and one list of what to undo when the script ends:
#   hv_at_exit COMMAND    adds COMMAND to the exit actions; at exit they run, the last added first
#   hv_wine_prefix_new    exports WINEPREFIX (and quiet Wine defaults) for a new prefix, and adds
#                         hv_wine_prefix_drop to the exit actions
#   hv_wine_prefix_drop   ends everything that runs in that prefix and deletes the prefix
#   hv_within SECONDS WHAT COMMAND...   runs a Wine program that must answer in time
# A template prefix is made once by `wineboot -i` (about ten seconds) and copied for each run.
# A script that sources this file leaves the EXIT trap to it: a trap of its own would drop the
# prefix's cleanup, which is how Wine processes were left running after a test.

export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or HTML engine downloads: the tests need neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

hv_exit_actions=()

hv_at_exit() {  # COMMAND: evaluated at exit, in the scope of the script
    hv_exit_actions+=("$1")
    trap hv_run_exit_actions EXIT
}

# The script's exit status stays what it was: bash keeps it through an EXIT trap that does not
# call exit. One action that fails does not keep the others from running, and a hung read's
# USR1 (see hv_within) that arrives once they run no longer ends the script half cleaned up.
hv_run_exit_actions() {
    local i
    trap '' USR1
    for ((i = ${#hv_exit_actions[@]} - 1; i >= 0; i--)); do
        eval "${hv_exit_actions[i]}" || true
    done
}

# A Wine program that should answer in seconds may hang instead (a wineserver that no longer
# answers, a window that never replies). hv_within ends the script then, at once and with the
# program's name, also from inside $(...), where an exit would end only the subshell and the
# script would go on waiting or asking again, until ctest's timeout twenty minutes later.
# The message goes to the script's own standard error, also when the read's is thrown away.
hv_main_shell=$BASHPID
exec {hv_stderr}>&2
trap 'exit 1' USR1

hv_within() {  # SECONDS WHAT COMMAND...: COMMAND's exit code
    local seconds=$1 what=$2 code=0
    shift 2
    timeout -k 5 "$seconds" "$@" || code=$?
    if [ "$code" = 124 ] || [ "$code" = 137 ]; then
        echo "FAIL: $what did not answer in $seconds s" >&"$hv_stderr"
        hv_end_script
    fi
    return "$code"
}

# Ends the script from any of its subshells: each subshell between this one and the script's
# shell ends on USR1 (a subshell does not keep its parent's trap), the script's shell exits
# through its exit actions.
hv_end_script() {
    local pid=$BASHPID stat between=()
    while [ "$pid" != "$hv_main_shell" ]; do
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || break
        stat=${stat##*) }
        pid=$(echo "$stat" | cut -d' ' -f2)
        [ "$pid" -gt 1 ] || break
        between+=("$pid")
    done
    if [ "$pid" = "$hv_main_shell" ]; then
        kill -USR1 "${between[@]}" 2>/dev/null
    fi
    exit 1
}

hv_wine_template() {
    echo "${HV_WINE_TEMPLATE:-${TMPDIR:-/tmp}/halverin-wine-template-$(id -u)}"
}

hv_wine_prefix_new() {
    local template
    template=$(hv_wine_template)
    if [ ! -f "$template/.ready" ]; then
        (
            flock 9
            if [ ! -f "$template/.ready" ]; then
                rm -rf "$template"
                WINEPREFIX="$template" hv_within 600 "wineboot -i, making the template prefix" \
                    wineboot -i >/dev/null 2>&1
                WINEPREFIX="$template" hv_within 600 "wineserver -w, after wineboot -i" \
                    wineserver -w
                touch "$template/.ready"
            fi
        ) 9>"$template.lock"
    fi
    local prefix
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/halverin-wine.XXXXXX")
    # Several hundred megabytes of DLLs that are only read: hard links make the copy instant.
    # wineserver rewrites the registry files, so those get copies of their own.
    cp -al "$template/." "$prefix/"
    local hive
    for hive in "$prefix"/*.reg; do
        rm -f "$hive"
        cp "$template/$(basename "$hive")" "$hive"
    done
    rm -f "$prefix/.ready"
    export WINEPREFIX="$prefix"
    hv_at_exit hv_wine_prefix_drop
}

# Whether the Unix process PID runs in this run's prefix.
hv_wine_prefix_runs() {  # PID
    grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$1/environ" 2>/dev/null
}

# The Unix process ids of the Wine programs and the wineserver of this run's prefix. One find
# looks at every process: a program per process took seconds on a loaded machine, at every
# test's end.
hv_wine_prefix_pids() {
    local exe pid
    while read -r exe; do
        pid=${exe#/proc/}
        pid=${pid%/exe}
        if hv_wine_prefix_runs "$pid"; then
            echo "$pid"
        fi
    done < <(find /proc -mindepth 2 -maxdepth 2 -name exe -lname '*/wine/wine*' 2>/dev/null)
}

hv_wine_prefix_drop() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k >/dev/null 2>&1
        # A wineserver that no longer answers leaves its processes running, and they would keep
        # the test's output open, so that the test never ends: what still runs after five
        # seconds is killed.
        local _
        for _ in $(seq 50); do
            [ -n "$(hv_wine_prefix_pids)" ] || break
            sleep 0.1
        done
        hv_wine_prefix_pids | xargs -r kill -9 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
}
