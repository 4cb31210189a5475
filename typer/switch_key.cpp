#include "typer/switch_key.h"

#include "typer/key_codes.h"

namespace hv::typer {

void CtrlShiftSwitch::key_down(SwitchKeyChoice choice, std::uint8_t key, std::uint32_t mask,
                               bool capturing) {
    const bool ctrl = (mask & ModCtrl) != 0;
    const bool shift = (mask & ModShift) != 0;
    const bool alt = (mask & ModAlt) != 0;
    const bool win = (mask & ModWin) != 0;
    if (choice != SwitchKeyChoice::CtrlShift || capturing) {
        armed_ = false;
    } else if ((is_ctrl_key(key) && shift && !alt) || (is_shift_key(key) && ctrl && !alt)) {
        // With Win held they belong to a shortcut of Windows (Win+Ctrl+Shift+B), not the switch.
        armed_ = !win;
    } else {
        // Any other key pressed while they are held makes a shortcut of them: no switch.
        armed_ = false;
    }
}

bool CtrlShiftSwitch::key_up(std::uint8_t key) {
    if ((is_shift_key(key) || is_ctrl_key(key)) && armed_) {
        armed_ = false;
        return true;
    }
    return false;
}

bool is_switch_combination(const Settings& settings, std::uint8_t key, std::uint32_t mask) {
    switch (settings.switch_key) {
        case SwitchKeyChoice::AltZ:
            return key == vk::z && mask == ModAlt;
        case SwitchKeyChoice::AltShiftZ:
            return key == vk::z && mask == (ModAlt | ModShift);
        case SwitchKeyChoice::Custom:
            return is_valid_switch_combo(settings.custom_key_mods, settings.custom_key_vk) &&
                   key == settings.custom_key_vk && mask == settings.custom_key_mods;
        default:
            return false;
    }
}

}  // namespace hv::typer
