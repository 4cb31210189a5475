#pragma once

#include <cstdint>

#include "settings/virtual_keys.h"

namespace hv {

// Keys that the keyboard sends with the E0 prefix, which Windows reports as extended keys: the
// right Ctrl and Alt, both Win keys, Applications, the navigation block (Page Up, Page Down,
// End, Home, the arrows, Insert, Delete), Print Screen, Break, Num Lock, the keypad's divide and
// the browser, volume, media and launch keys. Right Shift is not one (scan code 0x36 alone).
// Input sent without the flag for such a key reaches applications as another key (Delete as
// the keypad's point, Right Ctrl as Left Ctrl), and a key name asked without it is another
// key's name.
constexpr bool is_extended_key(std::uint32_t key) {
    switch (key) {
        case vk::cancel:
        case vk::snapshot:
        case vk::insert:
        case vk::delete_key:
        case vk::left_win:
        case vk::right_win:
        case vk::apps:
        case vk::divide:
        case vk::num_lock:
        case vk::right_control:
        case vk::right_menu:
            return true;
        default:
            return (key >= vk::page_up && key <= vk::down) ||
                   (key >= vk::browser_back && key <= vk::launch_app2);
    }
}

}  // namespace hv
