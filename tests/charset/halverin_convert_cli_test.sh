#!/usr/bin/env bash
# halverin-convert's command-line contract, through the real executable. Arguments: the command
# that runs it, or --wine and the Windows executable, which then runs in one fresh prefix. The
# legacy texts are made by glibc's iconv and GNU recode, not by the converter under test.
set -u
source "$(dirname "$0")/../../tools/wine-prefix.sh"
files=$(mktemp -d)
hv_at_exit 'rm -rf "$files"'
if [ "$1" = --wine ]; then
    hv_wine_prefix_new
    wineserver -p  # one server for every run below
    # The prefix's own services start with the first program and keep its standard streams:
    # a first run outside any capture, so that no later $(...) waits for them.
    wine "$2" --help >/dev/null 2>&1 </dev/null
    convert=(wine "$2")
else
    convert=("$@")
fi
checks=0
failures=0

fail() {  # message
    echo "FAIL $1"
    failures=$((failures + 1))
}

# Runs the converter on a file as standard input; sets $out (a file), $err and $status.
run() {  # input file, options...
    local input=$1
    shift
    err=$("${convert[@]}" "$@" <"$input" 2>&1 >"$files/out")
    status=$?
    out=$files/out
}

check_file() {  # name, expected file, input file, options...
    local name=$1 expected=$2
    shift 2
    run "$@"
    checks=$((checks + 1))
    if [ "$status" -ne 0 ] || ! cmp -s "$out" "$expected"; then
        fail "$name: status $status, stderr '$err', output differs: $(cmp "$out" "$expected" 2>&1)"
    fi
}

check_text() {  # name, expected text, input text (printf %b), options...
    local name=$1 expected=$2
    printf '%b' "$3" >"$files/in"
    printf '%s' "$expected" >"$files/expected"
    shift 3
    check_file "$name" "$files/expected" "$files/in" "$@"
}

check_status() {  # name, expected status, expected text in stderr, input text, options...
    local name=$1 want=$2 message=$3
    printf '%b' "$4" >"$files/in"
    shift 4
    run "$files/in" "$@"
    checks=$((checks + 1))
    if [ "$status" -ne "$want" ] || ! grep -qF -- "$message" <<<"$err"; then
        fail "$name: status $status (want $want), stderr '$err'"
    fi
}

# Three sentences in Unicode, and each table's bytes for them from the outside converters.
paragraph="$files/paragraph.txt"
printf '%s' 'Hôm nay trời đẹp, chúng tôi đi dạo quanh hồ Gươm và ghé thăm đền Ngọc Sơn. ' \
    'Những người bạn cũ gặp lại nhau, kể chuyện học hành và công việc ở thành phố. ' \
    'Buổi tối, cả nhà quây quần bên mâm cơm có cá kho, rau muống luộc và canh chua.' >"$paragraph"
iconv -f UTF-8 -t TCVN5712-1 "$paragraph" >"$files/tcvn3"
iconv -f UTF-8 -t VISCII "$paragraph" >"$files/viscii"
iconv -f UTF-8 -t CP1258 "$paragraph" >"$files/cp1258"
recode -f UTF-8..VNI <"$paragraph" >"$files/vni"
# recode leaves VIQR's mnemonics after a vowel unescaped; RFC 1456 escapes the full stop that
# would read as a dot below: the last one, after "chua".
recode -f UTF-8..VIQR <"$paragraph" | sed 's/chua\.$/chua\\./' >"$files/viqr"
python3 -c "import sys,unicodedata;sys.stdout.write(unicodedata.normalize('NFD',open(sys.argv[1]).read()))" \
    "$paragraph" >"$files/unicode-nfd"
cp "$paragraph" "$files/unicode"

for table in unicode unicode-nfd cp1258 tcvn3 vni viscii viqr; do
    check_file "to-$table" "$files/$table" "$paragraph" --from unicode --to "$table"
done
for table in unicode unicode-nfd cp1258 tcvn3 vni viscii viqr; do
    check_file "from-$table" "$paragraph" "$files/$table" --from "$table" --to unicode
    check_file "auto-$table" "$paragraph" "$files/$table" --from auto
    check_text "detect-$table" "$table"$'\n' "$(cat "$files/$table" | sed 's/\\/\\\\/g')" \
        --from auto --detect
done

# Copied from a program showing a .Vn or VNI font: each byte as its Windows-1252 character.
for table in tcvn3 vni viscii; do
    iconv -f CP1252 -t UTF-8 "$files/$table" >"$files/$table-shown"
    check_file "auto-$table-shown" "$paragraph" "$files/$table-shown" --from auto
    run "$files/$table-shown" --from auto --detect
    checks=$((checks + 1))
    if [ "$status" -ne 0 ] || [ "$(cat "$out")" != "$table (as Windows-1252 characters in UTF-8)" ]; then
        fail "detect-$table-shown: status $status, found '$(cat "$out")'"
    fi
done

check_status english 1 "cannot tell the table" \
    'The quick brown fox jumps over the lazy dog. What? It is here, I am sure.' --from auto
check_status no-marks 1 "cannot tell the table" 'Hom nay troi dep.' --from auto --detect

# TCVN3 has no capitals with a tone: their lower-case codes, read back in lower case.
check_text tcvn3-capitals 'VI'$'\xd6''T NAM' 'VIỆT NAM' --from unicode --to tcvn3
check_text tcvn3-capitals-back 'VIệT NAM' 'VI\xd6T NAM' --from tcvn3 --to unicode
check_text viqr-escapes 'Tho^i\. Va^.y\? a\dd' 'Thôi. Vậy? add' --from unicode --to viqr
check_text crlf $'Vi\xea\xf2t\r\nNam\r\n' 'Việt\r\nNam\r\n' --from unicode --to cp1258

check_status bad-vni 1 "byte offset 2: byte 0x81 has no character in vni" 'ab\x81c' \
    --from vni --to unicode
check_status vni-lone-mark 1 "byte offset 1" 'b\xf9' --from vni
check_status bad-utf8 1 "byte offset 3" 'abc\xff' --from unicode --to vni
check_status unwritable 1 "line 2, column 3: U+4E2D (中) cannot be written in tcvn3" \
    'a\nbc中' --from unicode --to tcvn3
check_text replace-bad 'ab�c' 'ab\x81c' --from vni --replace
check_text replace-unwritable 'a\?b' 'a中b' --from unicode --to viqr --replace

check_status no-from 2 "--from is needed" 'a' --to vni
check_status bad-from 2 "unknown table 'tcvn5' for --from" 'a' --from tcvn5
check_status bad-to 2 "unknown table 'auto' for --to" 'a' --from vni --to auto
check_status detect-named 2 "--detect goes with --from auto" 'a' --from vni --detect
check_status unknown-option 2 "unknown option '--bogus'" 'a' --from vni --bogus
check_status missing-file 2 "cannot be opened" '' --from vni "$files/none.txt"

# Files in turn, '-' for standard input between them.
printf 'Vi\xea\xf2t ' >"$files/one"
printf '\xf0\xe1' >"$files/two"
printf 'v\xe0 ' >"$files/in"
"${convert[@]}" --from cp1258 "$files/one" - "$files/two" <"$files/in" >"$files/out" 2>/dev/null
checks=$((checks + 1))
[ "$(cat "$files/out")" = "Việt và đá" ] || fail "files in turn: '$(cat "$files/out")'"

help=$("${convert[@]}" --help </dev/null)
status=$?
checks=$((checks + 1))
if [ "$status" -ne 0 ] || ! grep -q -- "--from NAME --to NAME" <<<"$help"; then
    fail help
fi

# A large input streams through and comes back whole: 10 MB to VNI and back.
for _ in $(seq 1 800); do cat "$paragraph"; echo; done >"$files/big1"
for _ in $(seq 1 20); do cat "$files/big1"; done >"$files/big"
"${convert[@]}" --from unicode --to vni <"$files/big" | "${convert[@]}" --from vni >"$files/back"
checks=$((checks + 1))
cmp -s "$files/big" "$files/back" || fail "large input did not come back whole"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
