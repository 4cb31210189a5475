#!/usr/bin/env bash
# The machinery of our scripts, with stand-ins for Wine, Xvfb, CMake and CTest on the PATH: the
# exit actions of tools/wine-prefix.sh, a Wine read that hangs, tools/with-display without a
# display, and the one line per step of tools/test (and .ci/run's exit code) when a test fails.
set -u
repo=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs a bash script given as text, at most SECONDS long; sets out (stdout and stderr), code
# (124 when it was stopped) and took (seconds).
run_script() {  # SECONDS SCRIPT
    local started=$SECONDS
    code=0
    out=$(timeout -k 2 "$1" bash -c "$2" 2>&1) || code=$?
    took=$((SECONDS - started))
}

expect_output() {  # WHAT TEXT
    if [[ $out != *"$2"* ]]; then
        fail "$1: no \"$2\" in: $out"
    else
        echo "ok: $1"
    fi
}

# Stand-ins: each prints or does only what the case needs.
fakes=$scratch/bin
mkdir -p "$fakes"
stand_in() {  # NAME BODY
    printf '#!/bin/sh\n%s\n' "$2" >"$fakes/$1"
    chmod +x "$fakes/$1"
}

# --- Exit actions: one list, run last added first, the script's exit code kept.
run_script 20 "source '$repo/tools/wine-prefix.sh'
    hv_at_exit 'echo removed the scratch folder'
    hv_at_exit 'echo killed the program; false'
    exit 3"
[ "$code" = 3 ] || fail "a script ending with 3 should keep it through its exit actions: $code"
expect_output "exit actions run in reverse order, also after one that fails" \
    $'killed the program\nremoved the scratch folder'

# A hung read's signal that comes once the script is ending (set -e ended it first) does not cut
# the exit actions short.
run_script 20 "source '$repo/tools/wine-prefix.sh'
    hv_at_exit 'sleep 1; echo removed the prefix'
    (sleep 0.3; kill -USR1 \$hv_main_shell) &
    exit 1"
expect_output "exit actions finish when a hung read's signal comes during them" "removed the prefix"

# --- A Wine read that never answers ends the test in seconds, naming the read.
stand_in wine 'exec sleep 600'
stand_in wineserver 'exit 0'
template=$scratch/template
mkdir -p "$template"
touch "$template/.ready" "$template/user.reg"
session="export PATH='$fakes':\$PATH HV_WINE_TEMPLATE='$template' HV_ANSWER_LIMIT=2 DISPLAY=:99
    export HV_HALVERIN=Halverin.exe HV_PROBE=probe.exe HV_REPO='$repo' TMPDIR='$scratch'
    source '$repo/tests/app/e2e/session.bash'"
run_script 60 "$session
    eventually 10 reg_is Enabled 0x1 || fail 'Enabled should read 1'
    echo 'went on after the hung read'"
[ "$code" != 124 ] || fail "a hung reg query inside eventually should end the test, it ran for 60 s"
[ "$code" != 0 ] || fail "a hung reg query should fail the test"
[ "$took" -le 15 ] || fail "a hung reg query should end the test in seconds, took $took s"
expect_output "a hung reg query is named" "wine reg query Enabled did not answer in 2 s"
[[ $out != *"went on"* ]] || fail "the test went on after a hung read: $out"

run_script 60 "$session
    text=\$(settled_notepad_text 1)
    echo 'went on after the hung probe'"
[ "$code" != 124 ] || fail "a hung probe inside settled_output should end the test, it ran for 60 s"
[ "$took" -le 15 ] || fail "a hung probe should end the test in seconds, took $took s"
expect_output "a hung probe is named" "halverin-probe notepad-text did not answer in 2 s"
[[ $out != *"went on"* ]] || fail "the test went on after a hung probe: $out"
left=$(ls "$scratch" | grep halverin-wine)
[ -z "$left" ] || fail "the prefix of a hung test was left behind: $left"

# --- tools/with-display without a display: a message and 1, and the command never runs.
no_display=$scratch/no-display
mkdir -p "$no_display"
ln -s "$(command -v timeout)" "$(command -v sleep)" "$(command -v bash)" "$(command -v sed)" \
    "$(command -v tail)" "$(command -v tr)" "$(command -v mktemp)" "$(command -v rm)" "$no_display/"
run_script 30 "env -u DISPLAY PATH='$no_display' '$repo/tools/with-display' echo the command ran"
[ "$code" = 1 ] || fail "with-display without Xvfb should end with 1, got $code"
expect_output "with-display says that Xvfb is missing" "no X display and no Xvfb"

for case in \
    "refused|echo 'Fatal server error: no free display' >&2; exit 1|Xvfb ended without a display" \
    "silent|echo 99 >&3; exec sleep 600|Xvfb on :99 does not answer"; do
    IFS='|' read -r name body message <<<"$case"
    stand_in Xvfb "$body"
    stand_in xdpyinfo 'exit 1'
    run_script 60 \
        "env -u DISPLAY PATH='$fakes':\$PATH '$repo/tools/with-display' echo the command ran"
    [ "$code" = 1 ] || fail "with-display with an Xvfb that is $name should end with 1, got $code"
    expect_output "with-display names an Xvfb that is $name" "$message"
    [[ $out != *"the command ran"* ]] || fail "the command ran without a display ($name)"
done

# --- tools/test: one line per step, the failed tests and the log named; .ci/run fails with it.
tree=$scratch/tree
mkdir -p "$tree/tools" "$tree/.ci"
cp "$repo/tools/test" "$repo/tools/step.sh" "$repo/tools/compiler-cache.sh" "$tree/tools/"
cp "$repo/.ci/run" "$tree/.ci/"
cat >"$tree/tools/install-deps" <<'EOF'
#!/bin/sh
echo "Get:1 http://deb.debian.org/debian bookworm InRelease [151 kB]"
EOF
cat >"$tree/tools/fuzz" <<'EOF'
#!/bin/sh
echo "PASS composer_fuzz: 1000 inputs in 5s"
echo "fuzz: 7 passed, 0 failed"
EOF
printf '#!/bin/sh\nexec "$@"\n' >"$tree/tools/with-display"
chmod +x "$tree/tools/"*
stand_in cmake 'echo "[ 50%] Building CXX object engine/CMakeFiles/composer.cpp.o"'
stand_in ctest 'if [ "$2" = windows ]; then
    echo "Test #7: app_typing_e2e ...***Failed"
    echo "50% tests passed, 1 tests failed out of 2"
    echo "The following tests FAILED:"
    echo "	  7 - app_typing_e2e (Failed)"
    echo "Errors while running CTest"
    exit 8
fi
echo "100% tests passed, 0 tests failed out of 2"'
run_script 60 "PATH='$fakes':\$PATH '$tree/.ci/run'"
[ "$code" != 0 ] || fail ".ci/run should fail when a Windows test fails"
expect_output "each step is one line" "Building the native preset (build/native) ... ok ("
expect_output "a suite's line counts its tests" \
    "Native tests ... ok, 100% tests passed, 0 tests failed out of 2 ("
expect_output "the failed suite's line" \
    "Windows tests under Wine (about 20 min) ... FAILED, 50% tests passed"
expect_output "the failed test is named" "7 - app_typing_e2e (Failed)"
expect_output "the log is named" "full output: build/logs/test-windows.log"
[[ $out != *"Get:1"* ]] && [[ $out != *"Building CXX"* ]] ||
    fail "the package manager's and the build's output should stay in the logs: $out"
grep -q 'Building CXX object' "$tree/build/logs/build-native.log" ||
    fail "the build's output should be in build/logs/build-native.log"
[ "$(wc -l <<<"$out")" -le 12 ] || fail "tools/test printed more than a line per step: $out"
echo "$out" | sed 's/^/    | /'

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
