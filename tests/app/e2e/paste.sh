#!/usr/bin/env bash
# The clipboard way of sending, in a field that ignores Unicode input, with what a user may hold
# on the clipboard: text, Rich Text Format, a picture and an application's own format. Telex
# typed there arrives right; the clipboard afterwards holds each format as before, byte for byte;
# and a clipboard listener never finds Halverin's temporary text without the formats that keep it
# out of clipboard history and the cloud clipboard.
source "$(dirname "$0")/session.bash"
: "${HV_PASTE_FIELD:?path of paste-field.exe}"

work=$(mktemp -d)
hv_at_exit 'rm -rf "$work"'

python3 - "$work" <<'PYTHON' || fail "could not make the picture"
import struct, sys
pixels = bytes([0x20, 0x40, 0x80, 0x10, 0x30, 0x50, 0, 0]) * 2  # 2 x 2, 24 bits, rows of 8 bytes
header = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(sys.argv[1] + "/picture.dib", "wb").write(header + pixels)
PYTHON
printf 'The user kept this' >"$work/user.txt"
printf '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 The user \\b kept\\b0  this}' >"$work/user.rtf"
printf 'A1=42;B1=SUM(A1)' >"$work/cells.txt"
formats=("text" "Rich Text Format" "#8" "Halverin Test Cells")
probe set-clipboard text "$work/user.txt" "Rich Text Format" "$work/user.rtf" "#8" "$work/picture.dib" \
    "Halverin Test Cells" "$work/cells.txt" || fail "could not fill the clipboard"
# Each format as the clipboard gives it back, before Halverin touches it.
save_clipboard() {  # SUFFIX
    local i=0 format
    for format in "${formats[@]}"; do
        hv_within "$answer_limit" "halverin-probe clipboard $format" \
            wine "$HV_PROBE" clipboard "$format" >"$work/format$i.$1" ||
            fail "the clipboard holds no $format ($1)"
        i=$((i + 1))
    done
}
save_clipboard before
cmp -s "$work/format2.before" "$work/picture.dib" || fail "the picture was not set as it is"

reg_set_text SendModes 'paste-field.exe=clipboard'
start_halverin --tray
wine "$HV_PASTE_FIELD" --clipboard-log "Z:$work/clipboard.log" >/dev/null 2>&1 &
field=$(x_window paste-field.exe '^Paste field$')
xdotool windowmove --sync "$field" 1000 700
eventually 20 grep -q '^listening' "$work/clipboard.log" || fail "the field's listener did not start"

shown_text() {
    probe edit-text HalverinPasteField
}
# Each key after the paste before it has ended: under Wine a key typed while a paste's Ctrl was
# down once reached the hook as a Ctrl+S of the user's. Windows keeps the events of one SendInput
# together in the input stream; Wine queues each alone.
type_in_field() {  # KEYS
    xdotool mousemove --window "$field" 100 25 click 1
    xdotool key --delay 50 Escape
    type_keys "$1" 300
    settled_output 1 0 shown_text
}

expect_eq "$(type_in_field 'Tieesng Vieejt cuar chusng tooi ')" 'Tiếng Việt của chúng tôi ' \
    "Telex pasted into a field that ignores Unicode input"

save_clipboard after
i=0
for format in "${formats[@]}"; do
    cmp "$work/format$i.before" "$work/format$i.after" ||
        fail "$format changed: before [$(od -An -tx1 "$work/format$i.before" | head -2)]," \
            "after [$(od -An -tx1 "$work/format$i.after" | head -2)]"
    i=$((i + 1))
done
echo "ok: text, Rich Text Format, the picture and the application's format are as before"

# The listener saw each temporary text with its exclusions, and never read one.
grep -qx excluded "$work/clipboard.log" || fail "the listener never saw a paste: $(cat "$work/clipboard.log")"
if grep '^text ' "$work/clipboard.log" | grep -vx 'text The user kept this'; then
    fail "the listener read a temporary text without its exclusions"
fi
echo "ok: the listener saw $(grep -cx excluded "$work/clipboard.log") pastes, each with its exclusions"

# The field is what it claims to be: without the paste, the marked letters are lost.
reg_set_text SendModes 'paste-field.exe=standard'
settings_read
shown=$(type_in_field 'Tieesng Vieejt ')
[ "$shown" != 'Tiếng Việt ' ] || fail "the field took Unicode input"
echo "ok: typed as Unicode input the field shows [$shown]"

probe close || fail "could not post WM_CLOSE"
wait_for_halverin_exit
expect_eq "$halverin_code" 0 "exit code after WM_CLOSE"
