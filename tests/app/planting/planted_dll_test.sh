#!/usr/bin/env bash
# A DLL planted beside the downloaded program must never be loaded. For every DLL name the
# program imports or loads at run time, a copy of a DLL that records whoever loads it is left in
# a scratch Downloads folder beside HalverinSetup.exe and Halverin.exe. Known DLLs are left out:
# Windows maps them from the system folder whatever lies beside a program (Wine has no such list
# and would load them, which would say nothing about Windows); so is comctl32.dll, which the
# manifest redirects to the side-by-side store, and shcore.dll (see below). Wine is told to prefer a native copy of each
# planted name over its builtin one (WINEDLLOVERRIDES name=n,b), so a program that searched its
# own folder would load the plant as Windows would; a control program that does search there
# proves it. Then the setup dialog (install, open settings), --install, --uninstall and the
# resident program with its settings window open run from the folder, and no plant may load.
#
#   planted_dll_test.sh OUT_FOLDER PLANTED_DLL PLANT_CONTROL SETUP_PROBE OBJDUMP STRINGS
set -u
out=$1 planted=$2 control=$3 PROBE=$4 objdump=$5 strings=$6
here=$(dirname "$0")
source "$here/../../setup/setup_test_lib.sh"
start_in_new_prefix

downloads=$work/Downloads
mkdir "$downloads"
cp "$out/HalverinSetup.exe" "$out/Halverin.exe" "$downloads/"

# Every DLL the program names: its import table, the libraries it is known to load at run time,
# and any other UTF-16 name ending in ".dll" in the file, for libraries added later. The end of
# a narrow string just before a wide one reads as one more wide character ("e" of "...e\0"
# before "input.dll"), so each name found is planted with and without its first character.
run_time_libraries="d2d1.dll dwrite.dll dwmapi.dll input.dll wtsapi32.dll"
named_dlls() {
    {
        "$objdump" -p "$1" | awk '/DLL Name:/ { print $3 }'
        tr ' ' '\n' <<<"$run_time_libraries"
        "$strings" -e l "$1" | grep -ixE '[a-z0-9_.-]+\.dll' | sed 'p; s/^.//'
    } | tr '[:upper:]' '[:lower:]' | sort -u
}
# Not planted: the known DLLs; comctl32.dll; and shcore.dll, from which Wine's own shell32 takes
# CommandLineToArgvW and more through the ordinary search, so Wine would load a plant of it
# before any code of ours runs. Windows' shell32 is a known DLL and gets shcore from the system
# folder; the program's own load of shcore is the same call as those of d2d1, dwrite and dwmapi,
# which are planted.
names=$(named_dlls "$downloads/HalverinSetup.exe" |
    grep -vxF -f <(grep -v '^#' "$here/known_dlls.txt") | grep -vxE 'comctl32\.dll|shcore\.dll')
echo "planted: $(tr '\n' ' ' <<<"$names")"
for library in $names; do
    cp "$planted" "$downloads/$library"
done
overrides=$(sed 's/\.dll$//' <<<"$names" | paste -sd, -)
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$overrides=n,b"

# Loads of the plants so far, as "library: program" lines; none is an empty text.
plant_loads() {
    local marker
    for marker in "$downloads"/*.loaded; do
        [ -e "$marker" ] || continue
        sed "s|^|$(basename "$marker" .loaded): |" "$marker" | tr -d '\r'
    done
}

# Runs a program of the folder as Explorer starts it: from the folder itself.
in_downloads() {
    (cd "$downloads" && wine "$@")
}

echo "== a program that searches its own folder loads the plants"
cp "$control" "$downloads/plant_control.exe"
in_downloads plant_control.exe
loads=$(plant_loads)
expect_contains "control program" "$loads" "dwmapi.dll: "
expect_contains "control program" "$loads" "dwrite.dll: "
rm -f "$downloads"/*.loaded "$downloads/plant_control.exe"

# exited_within SECONDS PID: the exit code of the background program, or 124 (and the program
# ended) when it is still running after that long.
exited_within() {
    local tries=$(($1 * 10))
    while kill -0 "$2" 2>/dev/null && [ "$tries" -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
    done
    if kill -0 "$2" 2>/dev/null; then
        kill "$2" 2>/dev/null
        wait "$2" 2>/dev/null
        return 124
    fi
    wait "$2"
}

# expect_no_plant_loaded STEP: no plant was loaded during the step; the next step starts clean.
expect_no_plant_loaded() {
    expect_eq "planted DLLs loaded by $1" "$(plant_loads)" ""
    rm -f "$downloads"/*.loaded
}

echo "== the setup dialog installs and opens the settings"
in_downloads HalverinSetup.exe &
setup_pid=$!
if dialog_showing "Install Halverin" >/dev/null && click_control 100 &&
    dialog_showing "Halverin is installed" >/dev/null; then
    click_control 100
fi
exited_within 120 "$setup_pid"
expect_eq "setup dialog exit code" "$?" 0
probe wait-window HalverinSettings 30 || fail "the installed program showed no settings window"
for _ in 1 2; do
    probe close-window HalverinApp
    probe wait-no-window HalverinApp 10
done
expect_no_plant_loaded "the setup dialog"

echo "== --install"
in_downloads HalverinSetup.exe --install >/dev/null 2>&1 &
exited_within 120 $!
expect_eq "--install exit code" "$?" 0
expect_no_plant_loaded "--install"

echo "== --uninstall"
in_downloads HalverinSetup.exe --uninstall >/dev/null 2>&1 &
uninstall_pid=$!
# Without a console the uninstaller says goodbye.
dialog_showing "Halverin is removed" >/dev/null && click_control 8
exited_within 120 "$uninstall_pid"
expect_eq "--uninstall exit code" "$?" 0
expect_no_plant_loaded "--uninstall"

echo "== the resident program with its settings window"
in_downloads Halverin.exe &
resident_pid=$!
probe wait-window HalverinSettings 30 || fail "the resident program showed no settings window"
probe close-window HalverinApp
exited_within 60 "$resident_pid"
expect_eq "resident exit code" "$?" 0
expect_no_plant_loaded "the resident program"

finish
