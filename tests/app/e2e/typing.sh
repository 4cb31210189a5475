#!/usr/bin/env bash
# Real keystrokes into Wine's Notepad: Telex and VNI become Vietnamese, the switch key turns
# typing off and on, and settings changed from outside change typing at once.
source "$(dirname "$0")/session.bash"

start_halverin --tray
notepad=$(open_notepad)

# Types the keys into an empty Notepad and checks what it shows.
check_typing() {  # KEYS EXPECTED WHAT
    clear_notepad "$notepad"
    type_keys "$1"
    expect_eq "$(settled_notepad_text 1)" "$2" "$3"
}

check_typing 'Tieengs Vieetj laf ngoon nguwx cuar nguwowif Vieetj Nam.' \
    'Tiếng Việt là ngôn ngữ của người Việt Nam.' "a Telex sentence"
check_typing 'Dduwowngf xa mowis bieets ngwaj hay, khoong ddi thif khoong ddeens.' \
    'Đường xa mới biết ngựa hay, không đi thì không đến.' "a second Telex sentence"
# The word before @ _ \ or a join in a word that cannot be Vietnamese is given back as typed.
check_typing 'user@gmail.com www.vnexpress.net and/or test_case my_var C:\Users vaang/khoong.' \
    'user@gmail.com www.vnexpress.net and/or test_case my_var C:\Users vâng/không.' \
    "addresses, paths and identifiers beside Vietnamese"

# With KeepEnglish, a word that is English or Vietnamese by its keys follows its sentence: the
# first words of the English one are corrected once "what" settles it.
reg_set_dword KeepEnglish 1
keeps_english_words() {
    clear_notepad "$notepad"
    type_keys 'is of.'
    [ "$(settled_notepad_text 1)" = 'is of.' ]
}
eventually 10 keeps_english_words || fail "KeepEnglish 1 from outside should keep 'is of' as typed"
check_typing 'This is a test of what was there. Nos sex ddi.' \
    'This is a test of what was there. Nó sẽ đi.' "an English and a Vietnamese sentence"
check_typing 'Lieen keets URI vaf reset. KHOONG COS BAOR HAFNH GIF CAR.' \
    'Liên kết URI và reset. KHÔNG CÓ BẢO HÀNH GÌ CẢ.' "abbreviations and English in Vietnamese"
check_typing 'Thuw mucj dir, DANH_SACHS src_buf .def D-Bus TeX vaf verneed.' \
    'Thư mục dir, DANH_SÁCH src_buf .def D-Bus TeX và verneed.' \
    "words of software and placeholders in Vietnamese"
reg_set_dword KeepEnglish 0

xdotool key ctrl+shift
eventually 10 reg_is Enabled 0x0 || fail "Ctrl+Shift should store Enabled 0"
eventually 10 tray_shows E || fail "the icon should show E after Ctrl+Shift"
check_typing 'Tieengs Vieetj' 'Tieengs Vieetj' "typing off leaves keys alone"
xdotool key ctrl+shift
eventually 10 reg_is Enabled 0x1 || fail "Ctrl+Shift again should store Enabled 1"
check_typing 'Tieengs Vieetj' 'Tiếng Việt' "typing on again"

reg_set_dword Method 1
settings_read
check_typing 'Tie6ng1 Vie6t5 la2 ngo6n ngu74 cu3a ngu7o7i2 Vie6t5 Nam.' \
    'Tiếng Việt là ngôn ngữ của người Việt Nam.' "a VNI sentence after Method 1 from outside"

reg_set_text ExcludedApps 'word.exe;NOTEPAD.EXE'
settings_read
check_typing 'Vie6t5 Nam' 'Vie6t5 Nam' "no conversion in an excluded application"
reg_set_text ExcludedApps 'word.exe'
settings_read
check_typing 'Vie6t5 Nam' 'Việt Nam' "conversion again once no longer excluded"
