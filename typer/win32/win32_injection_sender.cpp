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
    // Each modifier whose state now differs from when the key was typed is set as it was before
    // the key, in the same SendInput as the key so that no other input comes in between, and
    // put back afterwards. Left and right keys are named apart: releasing the generic code does
    // not release a held left or right key everywhere.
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
    struct Changed {
        WORD side;
        bool extended;
        bool held;  // as the user held it when the key was sent
    };
    const auto side_event = [](const Changed& c, bool down) {
        const auto scan = static_cast<WORD>(MapVirtualKeyW(c.side, MAPVK_VK_TO_VSC));
        return key_event(c.side, scan,
                         (c.extended ? KEYEVENTF_EXTENDEDKEY : 0) | (down ? 0 : KEYEVENTF_KEYUP));
    };
    const std::uint8_t sides_before = held_sides_.load();
    std::vector<Changed> changed;
    for (const Modifier& m : all) {
        const bool wanted = (modifiers & m.mask) != 0;
        const bool left_held = (GetAsyncKeyState(m.left) & 0x8000) != 0;
        const bool right_held = (GetAsyncKeyState(m.right) & 0x8000) != 0;
        if (wanted && !left_held && !right_held) {
            changed.push_back({m.left, m.extended_left, false});
        } else if (!wanted) {
            if (left_held) {
                changed.push_back({m.left, m.extended_left, true});
            }
            if (right_held) {
                changed.push_back({m.right, true, true});  // the right-hand keys are extended keys
            }
        }
    }
    std::vector<INPUT> inputs;
    for (const Changed& c : changed) {
        inputs.push_back(side_event(c, !c.held));
    }
    const auto scan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    const DWORD flags = is_extended_key(vk) ? KEYEVENTF_EXTENDEDKEY : 0;
    inputs.push_back(key_event(vk, scan, flags));
    inputs.push_back(key_event(vk, scan, flags | KEYEVENTF_KEYUP));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));

    // A modifier the user pressed or released meanwhile (Shift for the next capital, typed fast)
    // is put back as the hook saw it last, not as it was read above: pressing a released Shift
    // again would leave it stuck down.
    const std::uint8_t sides_after = held_sides_.load();
    inputs.clear();
    for (auto c = changed.rbegin(); c != changed.rend(); ++c) {
        const std::uint8_t bit = HeldModifierSides::bit(static_cast<std::uint8_t>(c->side));
        const bool held =
            ((sides_before ^ sides_after) & bit) != 0 ? (sides_after & bit) != 0 : c->held;
        if (held != !c->held) {
            inputs.push_back(side_event(*c, held));
        }
    }
    if (!inputs.empty()) {
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    }
}

void Win32InjectionSender::pause(int milliseconds) {
    Sleep(static_cast<DWORD>(milliseconds));
}

void send_guard_key() {
    send_press(vk::guard, 0);
}

}  // namespace hv::typer
