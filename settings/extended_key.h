#pragma once

#include <cstdint>

namespace hv {

// Keys that the keyboard sends with the E0 prefix, which Windows reports as extended keys: the
// right Ctrl and Alt, both Win keys, Applications, the navigation block (Page Up, Page Down,
// End, Home, the arrows, Insert, Delete), Print Screen, Break, Num Lock, the keypad's divide and
// the browser, volume, media and launch keys. Right Shift is not one (scan code 0x36 alone).
// Input sent without the flag for such a key reaches applications as another key (Delete as
// the keypad's point, Right Ctrl as Left Ctrl), and a key name asked without it is another
// key's name.
constexpr bool is_extended_key(std::uint32_t vk) {
    switch (vk) {
        case 3:    // Break (Ctrl+Pause)
        case 44:   // Print Screen
        case 45:   // Insert
        case 46:   // Delete
        case 91:   // left Win
        case 92:   // right Win
        case 93:   // Applications
        case 111:  // keypad divide
        case 144:  // Num Lock
        case 163:  // right Ctrl
        case 165:  // right Alt
            return true;
        default:
            return (vk >= 33 && vk <= 40) ||  // Page Up, Page Down, End, Home, arrows
                   (vk >= 166 && vk <= 183);  // browser, volume, media and launch keys
    }
}

}  // namespace hv
