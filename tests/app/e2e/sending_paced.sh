#!/usr/bin/env bash
# Pacing in fields that mishandle characters coming close together: the way sent by default
# garbles in Windows 11 Notepad's kind of control and the automatic choice for its class does
# not, and a long shorthand expansion reaches a field that keeps only 16 characters of a batch.
source "$(dirname "$0")/session.bash"
source "$(dirname "$0")/fussy_field.bash"

appdata=$(hv_within "$answer_limit" "wine cmd" wine cmd /c 'echo %APPDATA%' 2>/dev/null |
    tr -d '\r')
folder=$(winepath -u "$appdata")/Halverin
mkdir -p "$folder"
# 60 characters: past three pieces of 16.
expansion='Cộng hòa xã hội chủ nghĩa Việt Nam. Độc lập, tự do hạnh phúc'
printf 'ql\t%s\n' "$expansion" >"$folder/shorthand.txt"
words='tieengs vieetj ddepj quas '
words_shown='tiếng việt đẹp quá '

start_halverin --tray

# Windows 11 Notepad's control garbles characters less than 15 ms apart: the standard way's text
# comes in one batch 12 ms after the Backspace, the paced way chosen for the class 20 ms apart.
open_field --class RichEditD2DPT --garble-within 15
send_in_field standard
expect_wrong "$(typed_in_field "$words")" "$words_shown" \
    "standard in a RichEditD2DPT field that garbles characters less than 15 ms apart"
send_in_field automatic
expect_eq "$(typed_in_field "$words")" "$words_shown" \
    "the automatic choice in the RichEditD2DPT field that garbles"

# A field that keeps 16 characters of what one batch brings: the expansion comes in pieces.
open_field --class HalverinPlainField --drop-burst-past 16
for mode in automatic paced; do
    send_in_field "$mode"
    expect_eq "$(typed_in_field 'ql ')" "$expansion " \
        "a 60-character expansion, $mode, in a field that keeps 16 characters of a batch"
done
