#!/usr/bin/env bash
# Converting the clipboard with the real Windows clipboard: a legacy document's text put there
# as a word processor puts it (the Windows-1252 characters a .VnTime or VNI-Times document
# shows, its Rich Text Format and HTML Format), `Halverin.exe --convert-clipboard`, and the
# clipboard read back in Unicode.
source "$(dirname "$0")/session.bash"

work=$(mktemp -d)
hv_at_exit 'rm -rf "$work"'

sentence='Tiếng Việt của chúng tôi rất đẹp, người ta nói vậy.'
# TCVN3 and VNI bytes as Windows-1252 shows them, in UTF-8: what the clipboard's text holds.
printf '%s' "$sentence" | iconv -f UTF-8 -t TCVN5712-1 | iconv -f CP1252 -t UTF-8 >"$work/tcvn3.txt"
"$HV_CONVERT" --from unicode --to vni <<<"$sentence" |
    head -c -1 | iconv -f CP1252 -t UTF-8 >"$work/vni.txt"
[ -s "$work/tcvn3.txt" ] && [ -s "$work/vni.txt" ] || fail "could not make the legacy samples"

convert_clipboard() {  # ARGUMENTS...: sets output and code
    code=0
    output=$(hv_within "$answer_limit" "Halverin.exe --convert-clipboard" \
        wine "$HV_HALVERIN" --convert-clipboard "$@" 2>/dev/null | tr -d '\r') || code=$?
}

# Plain text in TCVN3, the table found by itself.
probe set-clipboard text "$work/tcvn3.txt" || fail "could not fill the clipboard"
convert_clipboard
expect_eq "$code" 0 "the exit code after converting TCVN3 text"
expect_eq "$output" "The clipboard was converted to Unicode from tcvn3." "the message"
expect_eq "$(probe clipboard text)" "$sentence" "the clipboard's text in Unicode"

# Unicode already: nothing to do, and the clipboard stays as it was.
convert_clipboard
expect_eq "$code" 1 "the exit code when nothing is legacy"
expect_eq "$(probe clipboard text)" "$sentence" "the text left alone"

# English is not taken for a legacy table.
printf 'The quick brown fox jumps over the lazy dog.' >"$work/english.txt"
probe set-clipboard text "$work/english.txt" || fail "could not fill the clipboard"
convert_clipboard
expect_eq "$code" 1 "the exit code for English"
expect_eq "$(probe clipboard text)" "The quick brown fox jumps over the lazy dog." "English left alone"

# A word processor's copy of a VNI-Times run next to an Arial one: text, RTF and HTML.
# RTF writes the bytes above ASCII as \'hh escapes.
rtf_run=$(python3 -c 'import sys
data = open(sys.argv[1], encoding="utf-8").read().encode("cp1252")
print("".join(chr(b) if b < 128 else "\\\x27%02x" % b for b in data), end="")' "$work/vni.txt")
printf '{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset0 VNI-Times;}}\n\\pard{\\f0 Hello }{\\f1\\b %s}\\par}' \
    "$rtf_run" >"$work/document.rtf"
fragment="<span style=\"font-family:'VNI-Times'\">$(cat "$work/vni.txt")</span>"
html="<html><body><!--StartFragment-->$fragment<!--EndFragment--></body></html>"
header_size=$(printf 'Version:0.9\r\nStartHTML:%010d\r\nEndHTML:%010d\r\nStartFragment:%010d\r\nEndFragment:%010d\r\n' 0 0 0 0 | wc -c)
start_fragment=$((header_size + $(printf '%s' '<html><body><!--StartFragment-->' | wc -c)))
end_fragment=$((start_fragment + $(printf '%s' "$fragment" | wc -c)))
printf 'Version:0.9\r\nStartHTML:%010d\r\nEndHTML:%010d\r\nStartFragment:%010d\r\nEndFragment:%010d\r\n%s' \
    "$header_size" $((header_size + $(printf '%s' "$html" | wc -c))) "$start_fragment" \
    "$end_fragment" "$html" >"$work/document.html"
printf 'Hello %s' "$(cat "$work/vni.txt")" >"$work/document.txt"
probe set-clipboard text "$work/document.txt" "Rich Text Format" "$work/document.rtf" \
    "HTML Format" "$work/document.html" || fail "could not fill the clipboard"
convert_clipboard
expect_eq "$code" 0 "the exit code after converting a VNI document"
expect_eq "$(probe clipboard text)" "Hello $sentence" "the document's text in Unicode"
rtf=$(probe clipboard "Rich Text Format")
grep -qF '{\f1\fnil\fcharset0 Times New Roman;}' <<<"$rtf" || fail "VNI-Times should be renamed: $rtf"
grep -qF '{\f0 Hello }{\f1\b Ti\u7871?ng Vi\u7879?t c\u7911?a' <<<"$rtf" ||
    fail "the RTF run should be Unicode: $rtf"
echo "ok: the RTF run is Unicode in Times New Roman"
# Read as it is: the offsets count the header's carriage returns.
hv_within "$answer_limit" "halverin-probe clipboard" wine "$HV_PROBE" clipboard "HTML Format" \
    >"$work/out.html" || fail "no HTML Format after converting"
grep -qF "<span style=\"font-family:'Times New Roman'\">$sentence</span>" "$work/out.html" ||
    fail "the HTML should be Unicode in Times New Roman: $(cat "$work/out.html")"
start=$(sed -n 's/^StartFragment:\([0-9]*\).*/\1/p' "$work/out.html")
end=$(sed -n 's/^EndFragment:\([0-9]*\).*/\1/p' "$work/out.html")
expect_eq "$(tail -c +$((10#$start + 1)) "$work/out.html" | head -c $((10#$end - 10#$start)))" \
    "<span style=\"font-family:'Times New Roman'\">$sentence</span>" "the fragment the new offsets mark"

# A selection "Rá" in VNI-Times with what travels beside it: a picture of it (a DIB), the locale,
# and a spreadsheet's own format holding the same bytes. The picture and the locale hold no text
# and come back byte for byte; the spreadsheet's format cannot be converted, so it goes, and the
# message names it. The plain text is too short for detection to name a table: it becomes the
# converted document's text, not the old bytes.
python3 - "$work" <<'PYTHON' || fail "could not make the picture"
import struct, sys
pixels = bytes([0x20, 0x40, 0x80, 0x10, 0x30, 0x50, 0, 0]) * 2  # 2 x 2, 24 bits, rows of 8 bytes
header = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(sys.argv[1] + "/picture.dib", "wb").write(header + pixels)
open(sys.argv[1] + "/locale.bin", "wb").write(struct.pack("<I", 0x042A))  # Vietnamese
PYTHON
printf 'Ra\xc3\xb9' >"$work/ra.txt"  # "Raù": VNI's "á" is the byte F9, which Windows-1252 shows as ù
printf '{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil VNI-Times;}}\\f0 Ra\\'"'"'f9}' >"$work/ra.rtf"
probe set-clipboard text "$work/ra.txt" "Rich Text Format" "$work/ra.rtf" "#8" "$work/picture.dib" \
    "#16" "$work/locale.bin" "Halverin Test Cells" "$work/ra.txt" || fail "could not fill the clipboard"
convert_clipboard
expect_eq "$code" 0 "the exit code after converting Rá with a picture"
expect_eq "$output" "The clipboard was converted to Unicode from vni. Removed from the clipboard, as they could not be converted: Halverin Test Cells." \
    "the message naming the format removed"
expect_eq "$(probe clipboard text)" "Rá" "the text, the converted document's"
for kept in "#8:picture.dib" "#16:locale.bin"; do
    hv_within "$answer_limit" "halverin-probe clipboard ${kept%%:*}" wine "$HV_PROBE" clipboard "${kept%%:*}" \
        >"$work/kept.bin" || fail "format ${kept%%:*} is gone after converting"
    cmp "$work/kept.bin" "$work/${kept#*:}" || fail "format ${kept%%:*} changed: $(od -An -tx1 "$work/kept.bin")"
done
echo "ok: the picture and the locale are kept byte for byte"
if probe clipboard "Halverin Test Cells" >/dev/null; then
    fail "the spreadsheet's format still holds the old bytes"
fi
echo "ok: the format that could not be converted is gone"

# A table name that does not exist.
convert_clipboard --from klingon
expect_eq "$code" 2 "the exit code for an unknown table"

# The tray menu's item does the same for the running program: from the bottom, Exit,
# Settings..., separator, Convert clipboard to Unicode.
probe set-clipboard text "$work/tcvn3.txt" || fail "could not fill the clipboard"
start_halverin --tray
eventually 20 tray_shows V || fail "the tray should show V at start, shows $(tray_state)"
click_tray_icon 3
sleep 1
xdotool key --delay 100 Up Up Up Return
clipboard_is_unicode() {
    [ "$(probe clipboard text)" = "$sentence" ]
}
eventually 10 clipboard_is_unicode || fail "the tray item should convert the clipboard, it holds: $(probe clipboard text)"
echo "ok: the tray item converts the clipboard"
probe close || fail "could not post WM_CLOSE"
wait_for_halverin_exit
expect_eq "$halverin_code" 0 "exit code after WM_CLOSE"
