#!/usr/bin/env bash
# The DLLs the shipped executables import at load time. Windows resolves these before any of our
# code runs and, for a DLL that is not a known DLL, looks in the program's own folder first: a
# copy planted beside a setup file in a downloads folder would run with administrator rights.
# So every import must be on the allow list below, and the allow list may hold only known DLLs
# (known_dlls.txt) and comctl32.dll, which the manifest's dependency on Common Controls 6
# redirects to the side-by-side store. Anything else is loaded at run time from the system
# folder (ui/system_libraries.cpp).
#
#   imports_test.sh OBJDUMP EXECUTABLE...
set -u
objdump=$1
shift
here=$(dirname "$0")

# What the executables import today. A new import fails here until it is checked against the
# known DLLs and added.
allowed="advapi32.dll comctl32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll
oleaut32.dll shell32.dll shlwapi.dll user32.dll"
known=$(grep -v '^#' "$here/known_dlls.txt")

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for dll in $allowed; do
    if [ "$dll" != comctl32.dll ] && ! grep -qxF "$dll" <<<"$known"; then
        fail "$dll is on the allow list but is not a known DLL"
    fi
done

for exe in "$@"; do
    name=$(basename "$exe")
    dump=$("$objdump" -p "$exe") || { fail "$name: objdump cannot read it"; continue; }
    imports=$(awk '/DLL Name:/ { print tolower($3) }' <<<"$dump" | sort -u)
    if [ -z "$imports" ]; then
        fail "$name: no import table found"
        continue
    fi
    echo "$name imports:" $imports
    for dll in $imports; do
        grep -qxF "$dll" <<<"$(tr ' ' '\n' <<<"$allowed")" || fail "$name imports $dll at load time"
        if [ "$dll" = comctl32.dll ] &&
            ! grep -aqF 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$exe"; then
            fail "$name imports comctl32.dll without the manifest that redirects it"
        fi
    done
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
