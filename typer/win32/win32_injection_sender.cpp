#include "typer/win32/win32_injection_sender.h"

#include <windows.h>

#include <vector>

#include "settings/settings.h"
#include "typer/injection_job.h"
#include "typer/key_codes.h"

namespace hv::typer {

namespace {

INPUT key_event(WORD vk, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    input.ki.time = 0;
    input.ki.dwExtraInfo = injection_marker;
    return input;
}

// The press and release of a virtual key as the keyboard sends it.
void send_press(WORD vk, DWORD flags) {
    const auto scan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    INPUT inputs[2] = {key_event(vk, scan, flags), key_event(vk, scan, flags | KEYEVENTF_KEYUP)};
    SendInput(2, inputs, sizeof(INPUT));
}

bool is_extended_key(std::uint16_t vk) {
    return (vk >= 33 && vk <= 40) || vk == 45 || vk == 46;
}

}  // namespace

void Win32InjectionSender::send_backspace() {
    send_press(VK_BACK, 0);
}

void Win32InjectionSender::send_text(std::u16string_view text) {
    std::vector<INPUT> inputs;
    inputs.reserve(text.size() * 2);
    for (char16_t unit : text) {
        inputs.push_back(key_event(0, unit, KEYEVENTF_UNICODE));
        inputs.push_back(key_event(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Win32InjectionSender::send_key(std::uint16_t vk, std::uint8_t modifiers) {
    // Each modifier whose state now differs from when the key was typed is set as it was
    // before the key and put back after it, all in one SendInput so no other input can come
    // in between. Left and right keys are named apart: releasing the generic code does not
    // release a held left or right key everywhere.
    struct Modifier {
        std::uint8_t mask;
        WORD left;
        WORD right;
        bool extended_left;
    };
    static constexpr Modifier all[] = {{ModCtrl, VK_LCONTROL, VK_RCONTROL, false},
                                       {ModAlt, VK_LMENU, VK_RMENU, false},
                                       {ModShift, VK_LSHIFT, VK_RSHIFT, false},
                                       {ModWin, VK_LWIN, VK_RWIN, true}};
    const auto side_event = [](WORD side, bool extended, DWORD up) {
        const auto scan = static_cast<WORD>(MapVirtualKeyW(side, MAPVK_VK_TO_VSC));
        return key_event(side, scan, (extended ? KEYEVENTF_EXTENDEDKEY : 0) | up);
    };
    std::vector<INPUT> before;
    std::vector<INPUT> after;
    const auto set_while_sent = [&](WORD side, bool extended, bool down) {
        before.push_back(side_event(side, extended, down ? 0 : KEYEVENTF_KEYUP));
        after.insert(after.begin(), side_event(side, extended, down ? KEYEVENTF_KEYUP : 0));
    };
    for (const Modifier& m : all) {
        const bool wanted = (modifiers & m.mask) != 0;
        const bool left_held = (GetAsyncKeyState(m.left) & 0x8000) != 0;
        const bool right_held = (GetAsyncKeyState(m.right) & 0x8000) != 0;
        if (wanted && !left_held && !right_held) {
            set_while_sent(m.left, m.extended_left, true);
        } else if (!wanted) {
            if (left_held) {
                set_while_sent(m.left, m.extended_left, false);
            }
            if (right_held) {
                set_while_sent(m.right, true, false);  // the right-hand keys are extended keys
            }
        }
    }
    const auto scan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    const DWORD flags = is_extended_key(vk) ? KEYEVENTF_EXTENDEDKEY : 0;
    std::vector<INPUT> inputs = std::move(before);
    inputs.push_back(key_event(vk, scan, flags));
    inputs.push_back(key_event(vk, scan, flags | KEYEVENTF_KEYUP));
    inputs.insert(inputs.end(), after.begin(), after.end());
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Win32InjectionSender::pause(int milliseconds) {
    Sleep(static_cast<DWORD>(milliseconds));
}

void send_guard_key() {
    send_press(vk::guard, 0);
}

}  // namespace hv::typer
