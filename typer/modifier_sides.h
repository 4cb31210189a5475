#pragma once

#include <cstdint>

#include "typer/key_codes.h"

namespace hv::typer {

// The left and right Shift, Ctrl, Alt and Win keys held, one bit each. Sides are told apart
// because releasing the generic code does not release a held left or right key everywhere.
using ModifierSides = std::uint8_t;

inline constexpr int modifier_side_count = 8;

// The key of each bit, from bit 0: left and right Shift, Ctrl, Alt, then left and right Win.
inline constexpr std::uint8_t modifier_side_keys[modifier_side_count] = {
    vk::left_shift, vk::right_shift, vk::left_control, vk::right_control,
    vk::left_menu,  vk::right_menu,  vk::left_win,     vk::right_win};

// Both sides of each kind.
namespace sides {
inline constexpr ModifierSides shift = 0x03;
inline constexpr ModifierSides ctrl = 0x0C;
inline constexpr ModifierSides alt = 0x30;
inline constexpr ModifierSides win = 0xC0;
}  // namespace sides

// The bit of a left or right modifier key; 0 for any other key, generic codes included.
constexpr ModifierSides side_bit(std::uint8_t key) {
    for (int i = 0; i < modifier_side_count; ++i) {
        if (modifier_side_keys[i] == key) {
            return static_cast<ModifierSides>(1u << i);
        }
    }
    return 0;
}

// Shift, Ctrl, Alt and Win, generic codes included: keys that change what other keys do while
// they are held.
constexpr bool is_modifier_key(std::uint8_t key) {
    return key == vk::shift || key == vk::control || key == vk::menu || side_bit(key) != 0;
}

}  // namespace hv::typer
