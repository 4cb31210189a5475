# Source this file to run commands as the steps of tools/run and tools/test. A step prints one
# line: what it does, then how it ended and how long it took. Everything its command prints
# (package managers, compilers, each test's output) goes to build/logs/NAME.log instead, and the
# line names that file when the step fails, with the failed tests or fuzz targets it reports.
#   hv_step NAME WHAT COMMAND...   returns COMMAND's exit code
hv_logs=${HV_LOGS:-build/logs}

hv_duration() {  # SECONDS
    if [ "$1" -ge 60 ]; then
        echo "$(($1 / 60)) min $(($1 % 60)) s"
    else
        echo "$1 s"
    fi
}

hv_step() {  # NAME WHAT COMMAND...
    local log=$hv_logs/$1.log what=$2 started=$SECONDS code=0 summary
    shift 2
    mkdir -p "$hv_logs"
    printf '%s ... ' "$what"
    "$@" >"$log" 2>&1 </dev/null || code=$?
    # ctest's and tools/fuzz's count of what passed, when the step ran tests.
    summary=$(grep -E '^[0-9]+% tests passed|^fuzz: [0-9]+ passed' "$log" | tail -n 1) || true
    if [ "$code" = 0 ]; then
        echo "ok${summary:+, $summary} ($(hv_duration $((SECONDS - started))))"
        return 0
    fi
    echo "FAILED${summary:+, $summary} ($(hv_duration $((SECONDS - started))))"
    # The names of what failed, as ctest and tools/fuzz list them.
    sed -n '/^The following tests FAILED:/,/^Errors while running/{/^[[:space:]]*[0-9]* - /p}' \
        "$log"
    grep -E '^FAIL [a-z_]+_fuzz$' "$log" | sed 's/^/    /' || true
    echo "    full output: $log"
    return "$code"
}
