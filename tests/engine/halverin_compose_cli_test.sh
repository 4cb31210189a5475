#!/usr/bin/env bash
# halverin-compose's command-line contract, through the real executable. Arguments: the command
# that runs it, or --wine and the Windows executable, which then runs in one fresh prefix.
set -u
source "$(dirname "$0")/../../tools/wine-prefix.sh"
if [ "$1" = --wine ]; then
    hv_wine_prefix_new
    wineserver -p  # one server for every run below
    compose=(wine "$2")
else
    compose=("$@")
fi
checks=0
failures=0

fail() {  # message
    echo "FAIL $1"
    failures=$((failures + 1))
}

check() {  # name, expected output, input, options...
    local name=$1 expected=$2 input=$3
    shift 3
    local actual
    actual=$(printf '%b' "$input" | "${compose[@]}" "$@")
    local status=$?
    checks=$((checks + 1))
    if [ "$status" -ne 0 ] || [ "$actual" != "$expected" ]; then
        fail "$name: status $status, got '$actual', expected '$expected'"
    fi
}

check_status() {  # name, expected status, expected text in stderr, input, options...
    local name=$1 want=$2 message=$3 input=$4
    shift 4
    local err status
    err=$(printf '%b' "$input" | "${compose[@]}" "$@" 2>&1 >/dev/null)
    status=$?
    checks=$((checks + 1))
    if [ "$status" -ne "$want" ] || ! grep -qF -- "$message" <<<"$err"; then
        fail "$name: status $status (want $want), stderr '$err'"
    fi
}

check telex-default "Tiếng Việt" 'Tieengs Vieetj'
check vni "Tiếng Việt" 'Tie6ng1 Vie6t5' --method vni
check vni-equals "Việt" 'Vie6t5' --method=vni
check modern "hoà khoẻ thuỷ" 'hoaf khoer thuyr' --tone modern
check classic "hòa khỏe thủy" 'hoaf khoer thuyr' --tone classic
check restore-off "ưindows" 'windows' --restore off
check restore-on "windows" 'windows' --restore on
check backspace-reopens "viết" 'vieet \bs'
# The end of the input is no key: the word shows as the screen shows it while typed.
check backspace-tone-shown "ngườ" 'nguoiw\bf'
check backspace-shown "ngươ" 'nguoiw\b'
check ended-by-line-end 'ngườ' 'nguoiw\bf\n'
check typed-straight-ends-uo 'nguờ' 'nguowf\n'
check lines $'việt\nnam' 'vieetj\nnam'
check non-bmp "việt 😀 nam" 'vieetj 😀 nam'
check vietnamese-input "đi" 'đi'
check empty "" ''
# Code tables: the font tables as their bytes' Windows-1252 characters (.VnTime, VNI-Times).
check table-tcvn3 "TiÕng ViÖt ®­êng" 'Tieengs Vieetj dduwowngf' --code-table tcvn3
check table-vni "Tieáng Vieät ñöôøng" 'Tieengs Vieetj dduwowngf' --code-table vni
check table-viqr "Tie^'ng Vie^.t ddu+o+\`ng" 'Tieengs Vieetj dduwowngf' --code-table viqr
check table-vni-backspace "Vieät co" 'Vieetj cas\bo' --code-table=vni
# VIQR escapes a sign it would read as a mark, and a d before a d, as halverin-convert writes.
check table-viqr-signs 'Tho^i\. Ai\? DDi dda^u\?' 'Thooi. Ai? Ddi ddaau?' --code-table viqr
check table-viqr-vni 'a\dd' 'add' --method vni --code-table viqr
# A Backspace erases a letter's last mark, and the word is typed afresh.
check table-nfd-backspace $'te\xcc\x82o' 'tees\bo' --code-table unicode-nfd
check table-unicode "Tiếng Việt" 'Tieengs Vieetj' --code-table unicode
# Typing options; U+001B stands for Esc.
check esc-gives-back "vieetj việt" 'vieetj\x1b vieetj' --esc on
check esc-off-types-nothing "việt việt" 'vieetj\x1b vieetj' --esc off
check quick-telex "cha viettel cc" 'cca viettel ccc' --quick-telex on
check quick-telex-english "ppm thư" 'ppm ttuw' --quick-telex on --english on
check quick-start "phà già quán ưa" 'faf jaf wans wa' --quick-start on
check quick-end "bàng sách cook" 'bagf saks cook' --quick-end on --english on
check capitals "xin. Chào! Vâng v.v. tiếp google.com" 'xin. chaof! vaang v.v. tieeps google.com' \
    --capitals on
check capitals-take-back "xin. chào" 'xin. c\bhaof' --capitals on
check_status bad-esc 2 "invalid value 'yes' for --esc" 'a' --esc yes
check_status bad-code-table 2 "invalid value 'abc' for --code-table" 'a' --code-table abc

# Shorthand files live in a folder of their own, removed at the end.
files=$(mktemp -d)
hv_at_exit 'rm -rf "$files"'
printf 'vn\tVi\xe1\xbb\x87t Nam\n# comment\nko:kh\xc3\xb4ng\nno separator\n' >"$files/shorthand.txt"
printf 'vn\t%01001d\n' 0 >"$files/long.txt"
printf 'vn\tVi\xe1\xbbt\n' >"$files/latin1.txt"
printf 'ko:x\nvn\tViet\bNam\n' >"$files/control.txt"
check shorthand "Việt Nam, KHÔNG Không vnx" 'vn, KO Ko vnx' --shorthand "$files/shorthand.txt"
check shorthand-vni "Việt Nam Việt" 'vn Vie6t5' --method vni --shorthand "$files/shorthand.txt"
check shorthand-takes-back "vn." 'vn \b.' --shorthand "$files/shorthand.txt"
check english-off "cofeepot thú" 'coffeepot thus'
check english-on "coffeepot thus. Tôi thấy thú" 'coffeepot thus. Tooi thaays thus' --english on
check_status shorthand-skipped 0 "1 line(s) of the shorthand file skipped" 'a' \
    --shorthand "$files/shorthand.txt"
check_status shorthand-missing 2 "cannot read the shorthand file" 'a' --shorthand "$files/none.txt"
check_status shorthand-long 2 "line 1 of the shorthand file: an expansion is longer than 1000" \
    'a' --shorthand "$files/long.txt"
check_status shorthand-not-utf8 2 "not UTF-8" 'a' --shorthand "$files/latin1.txt"
check_status shorthand-control 2 "line 2 of the shorthand file: an expansion holds a control" \
    'a' --shorthand "$files/control.txt"
check_status bad-english 2 "invalid value 'yes' for --english" 'a' --english yes

check_status unknown-option 2 "unknown option '--bogus'" 'a' --bogus
check_status bad-method 2 "invalid value 'qwerty' for --method" 'a' --method qwerty
check_status missing-value 2 "needs a value" 'a' --tone
check_status bad-utf8 2 "byte offset 3" 'abc\xff'
check_status truncated-utf8 2 "byte offset 2" 'ab\xe1\xba'
check_status overlong-utf8 2 "byte offset 1" 'a\xc0\xaf'
check_status surrogate-utf8 2 "byte offset 0" '\xed\xa0\x80'

help=$("${compose[@]}" --help </dev/null)
status=$?
checks=$((checks + 1))
if [ "$status" -ne 0 ] || ! grep -q -- "--method telex|vni" <<<"$help"; then
    fail help
fi

# A large input streams through: 200,000 keys of realistic text.
big=$(yes 'nguowif Vieetj Nam hocj tieengs Vieetj' | head -n 5000 | tr '\n' ' ')
out=$(printf '%s' "$big" | "${compose[@]}")
words=$(wc -w <<<"$out")
checks=$((checks + 1))
if [ "$words" -ne 30000 ] || [ "$(cut -d' ' -f1-7 <<<"$out")" != "người Việt Nam học tiếng Việt người" ]; then
    fail "large input: $words words"
fi

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
