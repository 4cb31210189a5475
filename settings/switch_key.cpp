/*
 * Checks and names the user's switch combination. A combination is valid only when Ctrl, Alt or
 * Win is among its modifiers and its final key is not itself a modifier or lock. Its display name
 * spells the set modifiers in a fixed order, then the key's own name. Key names come through a
 * KeyNames interface, so the system lookup can be replaced.
 */
#include <algorithm>
#include <cstdio>

#include "settings/extended_key.h"
#include "settings/settings.h"
#include "settings/virtual_keys.h"

namespace hv {

namespace {

// These are upper bounds on stored values: mods above 15 or a key above 255 make a combination
// invalid.
constexpr std::uint32_t max_mods = 15;
constexpr std::uint32_t max_vk = 255;

// Keys that are modifiers or locks themselves: none of them can finish a combination.
bool is_modifier_or_lock(std::uint32_t key) {
    switch (key) {
        case 0:  // no key
        case vk::shift:
        case vk::control:
        case vk::menu:
        case vk::capital:
        case vk::left_win:
        case vk::right_win:
        case vk::num_lock:
        case vk::scroll_lock:
            return true;
        default:
            // This range covers the left and right Shift, Ctrl and Alt codes, 160 through 165.
            return key >= vk::left_shift && key <= vk::right_menu;
    }
}

// A number printed in ASCII, widened code unit by code unit.
std::u16string formatted(const char* format, std::uint32_t number) {
    char text[16] = {};
    const int length = std::snprintf(text, sizeof text, format, static_cast<unsigned>(number));
    // A negative count from snprintf gives an empty string instead of a bad length.
    return std::u16string(text, text + std::max(length, 0));
}

std::u16string key_display_name(std::uint32_t vk, const KeyNames& keys) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        return std::u16string(1, static_cast<char16_t>(vk));
    }
    // For example, f1 is 112, so key 115 gives 115 - 112 + 1 = 4 and shows as F4.
    if (vk >= hv::vk::f1 && vk <= hv::vk::f24) {
        return formatted("F%u", vk - hv::vk::f1 + 1);
    }
    const std::uint32_t scan = keys.scan_code(vk) & 0xFF;
    const bool extended = is_extended_key(vk);
    if (scan != 0 || extended) {
        // This builds the lParam layout that GetKeyNameText reads: the scan code in bits 16 to 23
        // and the extended flag in bit 24. Only the scan code's low byte is kept for that reason.
        std::uint32_t lparam = scan << 16;
        if (extended) {
            lparam |= 1u << 24;
        }
        std::u16string name = keys.key_name(static_cast<std::int32_t>(lparam));
        if (!name.empty()) {
            return name;
        }
    }
    // This is the fallback when there is no name. For example, key 231 with no name shows as 0xE7.
    return formatted("0x%02X", vk);
}

}  // namespace

bool is_valid_switch_combo(std::uint32_t mods, std::uint32_t vk) {
    if (mods > max_mods || vk > max_vk || is_modifier_or_lock(vk)) {
        return false;
    }
    // Shift alone is not enough. For example, Shift+A fails and Ctrl+Shift+A passes.
    return (mods & (ModCtrl | ModAlt | ModWin)) != 0;
}

std::u16string combo_display_name(std::uint32_t mods, std::uint32_t vk, const KeyNames& keys) {
    std::u16string name;
    // Modifiers are always written as Ctrl, Alt, Shift, Win, whatever bits are set.
    if (mods & ModCtrl) {
        name += u"Ctrl+";
    }
    if (mods & ModAlt) {
        name += u"Alt+";
    }
    if (mods & ModShift) {
        name += u"Shift+";
    }
    if (mods & ModWin) {
        name += u"Win+";
    }
    return name + key_display_name(vk, keys);
}

std::u16string switch_key_display_name(const Settings& settings, const KeyNames& keys) {
    switch (settings.switch_key) {
        case SwitchKeyChoice::CtrlShift:
            return u"Ctrl+Shift";
        case SwitchKeyChoice::AltZ:
            return u"Alt+Z";
        case SwitchKeyChoice::AltShiftZ:
            return u"Alt+Shift+Z";
        case SwitchKeyChoice::Custom:
            if (is_valid_switch_combo(settings.custom_key_mods, settings.custom_key_vk)) {
                return combo_display_name(settings.custom_key_mods, settings.custom_key_vk, keys);
            }
            // An invalid stored custom combination shows as an empty name.
            return {};
    }
    // This is reached only for a switch_key value outside the four enumerators.
    return {};
}

}  // namespace hv
