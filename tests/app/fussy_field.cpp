// A window with one field that mishandles input coming close together, as applications do that
// Halverin's ways of sending are made for. Each fault is timed by when Windows says the key
// arrived (the message time of its key-down), not by when the field gets to it, so a field
// busy for a moment does not make keys typed apart look close:
// - `--garble-within MS`: a character sent as Unicode input (VK_PACKET) that arrives less than
//   MS after the character or Backspace before it comes out garbled (U+FFFD), as Windows 11
//   Notepad garbles Unicode characters injected close together; keys typed or sent as keys of
//   the keyboard are taken as they come.
// - `--drop-burst-past COUNT`: characters that arrive less than burst_gap_ms after one another
//   count as one burst, and what a burst brings past COUNT is dropped: a burst stands for one
//   SendInput, and some applications keep only the first part of a long one.
// - `--lose-backspace-within MS`: a Backspace that arrives less than MS after or before a
//   character is lost, as a drawing program lost a Backspace sent in one SendInput with a
//   character.
// - `--lose-backspace-before-text MS`: a Backspace followed by a character less than MS later is
//   lost, as browser chat editors lose Backspaces followed quickly by text.
// - `--class NAME`: the field's window class, so that Halverin takes it for such a control.
// Escape empties it. The tests read its text with `halverin-probe edit-text HalverinFussyField`.
#include <windows.h>

#include <string>

#include "field_window.h"

namespace {

constexpr wchar_t window_class[] = L"HalverinFussyField";
// Halverin pauses at least 12 ms between batches that must stay apart, so two of them never
// count as one burst. One batch may count as several: under Wine each of its events waits for
// the keyboard hooks, which a loaded machine can make take longer than this.
constexpr LONG burst_gap_ms = 6;
constexpr UINT_PTR held_backspace_timer = 1;
constexpr wchar_t garbled = 0xFFFD;

WNDPROC edit_proc = nullptr;

LONG garble_within_ms = 0;
int drop_burst_past = 0;
LONG lose_backspace_within_ms = 0;
LONG lose_backspace_before_text_ms = 0;

// When the key-down of the character now handled arrived, and whether it was Unicode input.
LONG key_time = 0;
bool key_unicode = false;
// When the last character or Backspace arrived, and the last character.
bool any_arrived = false;
LONG last_input_time = 0;
bool character_arrived = false;
LONG last_character_time = 0;
int burst_length = 0;
// A Backspace is held until the field knows whether a character follows it closely.
bool backspace_held = false;
LONG held_backspace_time = 0;

bool time_within(LONG earlier, LONG later, LONG limit_ms) {
    return later - earlier < limit_ms;
}

// How long a held Backspace waits for a character that could make it lost.
LONG backspace_hold_ms() {
    return lose_backspace_within_ms > lose_backspace_before_text_ms ? lose_backspace_within_ms
                                                                    : lose_backspace_before_text_ms;
}

void release_backspace(HWND edit) {
    if (!backspace_held) {
        return;
    }
    backspace_held = false;
    KillTimer(edit, held_backspace_timer);
    CallWindowProcW(edit_proc, edit, WM_CHAR, VK_BACK, 0);
}

void forget_input(HWND edit) {
    backspace_held = false;
    KillTimer(edit, held_backspace_timer);
    any_arrived = false;
    character_arrived = false;
    burst_length = 0;
}

// False when the Backspace is lost; a Backspace that may still be is held.
bool take_backspace(HWND edit, LONG time) {
    if (character_arrived && time_within(last_character_time, time, lose_backspace_within_ms)) {
        return false;
    }
    if (backspace_hold_ms() == 0) {
        return true;
    }
    release_backspace(edit);
    backspace_held = true;
    held_backspace_time = time;
    SetTimer(edit, held_backspace_timer, static_cast<UINT>(backspace_hold_ms() + 20), nullptr);
    return false;
}

// The character the field shows for `unit`, or 0 when it drops it.
wchar_t take_character(HWND edit, wchar_t unit, LONG time) {
    if (backspace_held) {
        if (time_within(held_backspace_time, time, backspace_hold_ms())) {
            backspace_held = false;
            KillTimer(edit, held_backspace_timer);
        } else {
            release_backspace(edit);
        }
    }
    const bool in_burst = character_arrived && time_within(last_character_time, time, burst_gap_ms);
    burst_length = in_burst ? burst_length + 1 : 1;
    const bool garble =
        key_unicode && any_arrived && time_within(last_input_time, time, garble_within_ms);
    any_arrived = true;
    last_input_time = time;
    character_arrived = true;
    last_character_time = time;
    if (drop_burst_past > 0 && burst_length > drop_burst_past) {
        return 0;
    }
    return garble ? garbled : unit;
}

LRESULT CALLBACK field_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_KEYDOWN:
            if (wparam == VK_ESCAPE) {
                forget_input(edit);
                SetWindowTextW(edit, L"");
                return 0;
            }
            key_time = GetMessageTime();
            key_unicode = wparam == VK_PACKET;
            if ((wparam >= VK_END && wparam <= VK_DOWN) || wparam == VK_DELETE) {
                // A key that moves the caret comes after the Backspace held before it.
                release_backspace(edit);
            }
            break;
        case WM_TIMER:
            if (wparam == held_backspace_timer) {
                release_backspace(edit);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wparam == VK_BACK) {
                const bool taken = take_backspace(edit, key_time);
                any_arrived = true;
                last_input_time = key_time;
                return taken ? CallWindowProcW(edit_proc, edit, message, wparam, lparam) : 0;
            }
            if (wparam >= L' ') {
                const wchar_t shown = take_character(edit, static_cast<wchar_t>(wparam), key_time);
                return shown == 0 ? 0 : CallWindowProcW(edit_proc, edit, message, shown, lparam);
            }
            break;
        default:
            break;
    }
    return CallWindowProcW(edit_proc, edit, message, wparam, lparam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring control_class;
    for (int i = 1; i < argc; ++i) {
        const std::wstring option = argv[i];
        if (i + 1 >= argc) {
            return 2;
        }
        const wchar_t* value = argv[++i];
        if (option == L"--class") {
            control_class = value;
        } else if (option == L"--garble-within") {
            garble_within_ms = _wtoi(value);
        } else if (option == L"--drop-burst-past") {
            drop_burst_past = _wtoi(value);
        } else if (option == L"--lose-backspace-within") {
            lose_backspace_within_ms = _wtoi(value);
        } else if (option == L"--lose-backspace-before-text") {
            lose_backspace_before_text_ms = _wtoi(value);
        } else {
            return 2;
        }
    }
    return run_field_window(window_class, L"Fussy field", field_proc, edit_proc, 0,
                            control_class.empty() ? nullptr : control_class.c_str());
}
