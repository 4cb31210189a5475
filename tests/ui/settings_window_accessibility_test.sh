#!/usr/bin/env bash
# The settings window as a screen reader reads it under Wine, from a process of its own through
# oleacc: every control named, with its role and state, in English, Vietnamese and Japanese; hit
# tests find each control at its place; the focus follows Tab, a click and a reader's accSelect; a
# default action on a choice is stored and reported; a change made from the tray is reported, by
# state and by event; the object a reader still holds after the window closed answers
# RPC_E_DISCONNECTED.
#
# usage: settings_window_accessibility_test.sh <Halverin.exe> <accessibility-probe.exe>
#        <artifact folder>
set -uo pipefail
exe=$1
reader=$2
artifacts=$3
source "$(dirname "$0")/settings_window_lib.sh"

read_as() { hv_within 30 "the accessibility probe's $1" wine "$reader" "$@" 2>/dev/null | tr -d '\r'; }

# Role, name and state of every element below the window, one line each as the probe prints
# them, the list's items indented; the focus is checked on its own.
tree_lines() {
    read_as tree | awk -F'|' 'NR > 1 {
        sub(/^  /, "", $1); s = " " $3 " "; sub(/ focused /, " ", s); gsub(/^ +| +$/, "", s)
        print $1 "|" $2 "|" s }'
}

expect_tree() {  # what expected-lines
    local got
    for _ in $(seq 20); do
        got=$(tree_lines)
        [ "$got" = "$2" ] && { pass "$1"; return 0; }
        sleep 0.5
    done
    fail "$1:"
    diff <(echo "$2") <(echo "$got")
}

stored() {  # name: the value as reg prints it
    hv_within 30 "reg query $1" wine reg query 'HKCU\Software\Halverin' /v "$1" 2>/dev/null |
        tr -d '\r' |
        awk -v n="$1" '$1 == n { print $3 }'
}
expect_stored() {  # what name value
    local got
    for _ in $(seq 30); do
        got=$(stored "$2")
        [ "$got" = "$3" ] && { pass "$1"; return 0; }
        sleep 0.3
    done
    fail "$1: $2 is '$got', expected $3"
}

expect_focus() {  # name
    local got
    for _ in $(seq 20); do
        got=$(read_as focus)
        [ "$got" = "$1" ] && { pass "the focus is on $1"; return 0; }
        sleep 0.3
    done
    fail "the focus should be on $1, is on $got"
}

events=$prefix/events.txt
expect_event() {  # what line-prefix
    for _ in $(seq 50); do
        grep -qF -- "$2" <(tr -d '\r' <"$events") && { pass "$1"; return 0; }
        sleep 0.2
    done
    fail "$1: no event '$2' among:"
    tr -d '\r' <"$events"
}

start_program "$exe"
wait_for_first_paint settings_window_accessibility.png

# Events are watched from outside the program, as readers do, for the whole test.
wine "$reader" events 600000 >"$events" 2>/dev/null &
watcher=$!
for _ in $(seq 100); do grep -q '^ready' "$events" 2>/dev/null && break; sleep 0.2; done

expect_tree "every control named, with its role and state, in English" "$(cat <<'TREE'
check button|Vietnamese typing on|checked focusable
radio button|Telex|checked focusable
radio button|VNI|focusable
radio button|Classic|checked focusable
radio button|Modern|focusable
check button|Keep words that are not Vietnamese as typed|checked focusable
radio button|Ctrl+Shift|checked focusable
radio button|Alt+Z|focusable
radio button|Alt+Shift+Z|focusable
radio button|Custom|focusable
static text|(not set)|read-only
push button|Record…|focusable
list|Off in these apps|
  list item|notepad.exe|focusable
  list item|code.exe|focusable
static text|Ctrl+Shift|read-only
radio button|English|checked focusable
radio button|Tiếng Việt|focusable
radio button|日本語|focusable
check button|Start Halverin when I sign in to Windows|focusable
check button|Off in full-screen games and videos|checked focusable
check button|Work with autocomplete|checked focusable
text|Try typing here|focusable
link|LinkedIn|focusable linked
push button|Close|focusable
push button|Minimise|
push button|Maximise|unavailable
push button|Close|
TREE
)"
read_as tree >"$artifacts/accessibility_tree_en.txt"

if read_as hit-test >"$prefix/hits.txt"; then pass "a hit test at each control's centre finds it"
else fail "hit tests:"; grep FAIL "$prefix/hits.txt"; fi

keys Tab
expect_focus "Vietnamese typing on"
keys Tab
expect_focus "Telex"
expect_event "Tab announces the focus" "focus Telex|"
keys shift+Tab
expect_focus "Vietnamese typing on"

# A reader moves the focus itself with accSelect: SELFLAG_TAKEFOCUS (1) takes it to a control
# as Tab would, and nothing else is asked of the page; the selection flags (TAKESELECTION 2 and
# the like) are arguments it cannot take, and what takes no focus does not support it.
select_answer() { read_as select "$1" "$2" | tail -1; }
while IFS='|' read -r name flags answer; do
    got=$(select_answer "$name" "$flags")
    if [ "$got" = "accSelect $answer" ]; then pass "accSelect $flags on $name answers $answer"
    else fail "accSelect $flags on $name answers '$got', expected $answer"; fi
done <<'SELECT'
VNI|2|0x80070057
VNI|3|0x80070057
VNI|0|0x80070057
(not set)|1|0x80020003
Off in these apps|1|0x80020003
SELECT
select_answer "Alt+Z" 1 >/dev/null
expect_focus "Alt+Z"
expect_event "the focus a reader moved is announced" "focus Alt+Z|"
if read_as tree | grep -q '^  radio button|Alt+Z|focused focusable|'; then
    pass "taking the focus does not choose Alt+Z"
else fail "Alt+Z reads as chosen, or not focused, after a reader moved the focus there"; fi
keys Tab
expect_focus "Alt+Shift+Z"
select_answer "notepad.exe" 1 >/dev/null
expect_focus "notepad.exe"
# The test box is Windows' own EDIT, answering through Windows' standard object, which offers the
# box as focusable (in the tree above). Its accSelect calls SetFocus on Windows, but Wine's answers
# E_NOTIMPL and leaves the focus where it was: under Wine the box takes the focus from a click, as
# a user gives it, and the reader must hear it there.
click 700 589
expect_focus "Try typing here"
select_answer "Vietnamese typing on" 1 >/dev/null
expect_focus "Vietnamese typing on"

read_as do-default VNI >/dev/null
expect_stored "the default action of VNI stores Method 1" Method 0x1
expect_event "the choice is announced" "state VNI|checked"
expect_event "so is the choice it replaced" "state Telex|"
expect_focus "VNI"

# The tray icon's own click switches typing off; the window follows the stored record.
tray=$(xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -1)
if [ -n "$tray" ]; then
    xdotool mousemove --window "$tray" 10 10 click 1
    expect_stored "the tray's click stores Enabled 0" Enabled 0x0
    expect_event "the change from the tray is announced" "state Vietnamese typing on|focusable"
    if read_as tree | grep -q '^  check button|Vietnamese typing on|focusable|'; then
        pass "the switch reads as off after the tray's click"
    else fail "the switch still reads as on after the tray's click"; fi
else
    fail "no tray window to click"
fi

read_as do-default "Tiếng Việt" >/dev/null
expect_stored "the default action of Tiếng Việt stores the language" UiLanguage vi
expect_event "the new names are announced" "name Bật gõ tiếng Việt"
expect_tree "every control named in Vietnamese" "$(cat <<'TREE'
check button|Bật gõ tiếng Việt|focusable
radio button|Telex|focusable
radio button|VNI|checked focusable
radio button|Kiểu cũ|checked focusable
radio button|Kiểu mới|focusable
check button|Giữ nguyên từ không phải tiếng Việt|checked focusable
radio button|Ctrl+Shift|checked focusable
radio button|Alt+Z|focusable
radio button|Alt+Shift+Z|focusable
radio button|Tự chọn|focusable
static text|(chưa đặt)|read-only
push button|Ghi phím…|focusable
list|Tắt trong các ứng dụng|
  list item|notepad.exe|focusable
  list item|code.exe|focusable
static text|Ctrl+Shift|read-only
radio button|English|focusable
radio button|Tiếng Việt|checked focusable
radio button|日本語|focusable
check button|Chạy Halverin khi đăng nhập Windows|focusable
check button|Tắt khi chơi game / xem video toàn màn hình|checked focusable
check button|Gõ đúng khi ô tự điền tiếp|checked focusable
text|Gõ thử ở đây|focusable
link|LinkedIn|focusable linked
push button|Đóng|focusable
push button|Thu nhỏ|
push button|Phóng to|unavailable
push button|Đóng|
TREE
)"
read_as tree >"$artifacts/accessibility_tree_vi.txt"

read_as do-default code.exe >/dev/null
expect_stored "removing a chip stores the rest" ExcludedApps notepad.exe
expect_event "the list announces its new items" "reorder Tắt trong các ứng dụng"

read_as do-default "日本語" >/dev/null
expect_stored "the default action of 日本語 stores the language" UiLanguage ja
expect_event "the Japanese names are announced" "name ベトナム語入力をオン"
expect_tree "every control named in Japanese" "$(cat <<'TREE'
check button|ベトナム語入力をオン|focusable
radio button|Telex|focusable
radio button|VNI|checked focusable
radio button|従来型|checked focusable
radio button|新方式|focusable
check button|ベトナム語でない単語は入力どおりに残す|checked focusable
radio button|Ctrl+Shift|checked focusable
radio button|Alt+Z|focusable
radio button|Alt+Shift+Z|focusable
radio button|カスタム|focusable
static text|(未設定)|read-only
push button|キーを記録…|focusable
list|オフにするアプリ|
  list item|notepad.exe|focusable
static text|Ctrl+Shift|read-only
radio button|English|focusable
radio button|Tiếng Việt|focusable
radio button|日本語|checked focusable
check button|Windows へのサインイン時に Halverin を起動|focusable
check button|全画面のゲーム・動画ではオフ|checked focusable
check button|入力補完に対応|checked focusable
text|ここで入力を試す|focusable
link|LinkedIn|focusable linked
push button|閉じる|focusable
push button|最小化|
push button|最大化|unavailable
push button|閉じる|
TREE
)"
read_as tree >"$artifacts/accessibility_tree_ja.txt"

# A reader keeps the object while the window closes, through the default action of its Close.
wine "$reader" call-after-close >"$prefix/closed.txt" 2>/dev/null &
holder=$!
for _ in $(seq 100); do grep -q '^ready' "$prefix/closed.txt" 2>/dev/null && break; sleep 0.2; done
read_as do-default "閉じる" >/dev/null
wait "$holder"
answer=$(tr -d '\r' <"$prefix/closed.txt" | tail -1)
expect=$'accName 0x80010108 accChildCount 0x80010108 accDoDefaultAction 0x80010108'
if [ "$answer" = "$expect" ]; then pass "a closed window's object answers RPC_E_DISCONNECTED"
else fail "after the window closed: $answer"; fi
if kill -0 "$program" 2>/dev/null; then pass "the program lives on"
else fail "the program ended when a reader called the closed window's object"; fi
wait "$watcher"
cp "$events" "$artifacts/accessibility_events.txt"

finish
