#pragma once

#include <cstdint>

#include "settings/virtual_keys.h"

namespace hv::typer {

// The key codes, named where the switch key is read as well (settings/virtual_keys.h).
namespace vk = ::hv::vk;

// Modifiers and lock keys: their state is recorded at every event, and their key-down never
// reaches the engine.
constexpr bool is_tracked_key(std::uint8_t key) {
    return key == vk::shift || key == vk::control || key == vk::menu || key == vk::capital ||
           key == vk::left_win || key == vk::right_win || key == vk::num_lock ||
           key == vk::scroll_lock || (key >= vk::left_shift && key <= vk::right_menu);
}

constexpr bool is_shift_key(std::uint8_t key) {
    return key == vk::shift || key == vk::left_shift || key == vk::right_shift;
}
constexpr bool is_ctrl_key(std::uint8_t key) {
    return key == vk::control || key == vk::left_control || key == vk::right_control;
}

// Keys after which a Backspace can re-open the word before them. Not Enter or Tab: they often
// leave the field (a chat message sent, the next field of a form), and the Backspace then
// erases text that is not the word.
constexpr bool is_separator_key(std::uint8_t key) {
    return key == vk::space || (key >= vk::digit_0 && key <= vk::digit_9) ||
           (key >= vk::numpad_0 && key <= vk::divide) ||
           (key >= vk::semicolon && key <= vk::backquote) ||
           (key >= vk::open_bracket && key <= vk::oem_8) || key == vk::oem_102;
}

// Keys that may switch an East Asian input method's mode; their release wakes the watcher. The
// backquote key is Hankaku/Zenkaku on a Japanese keyboard.
constexpr bool is_input_mode_key(std::uint8_t key) {
    return key == vk::capital || key == vk::kana || key == vk::kanji || key == vk::convert ||
           key == vk::nonconvert || key == vk::backquote ||
           (key >= vk::dbe_alphanumeric && key <= vk::dbe_no_roman);
}

constexpr bool is_letter_key(std::uint8_t key) {
    return key >= vk::a && key <= vk::z;
}
constexpr bool is_digit_key(std::uint8_t key) {
    return key >= vk::digit_0 && key <= vk::digit_9;
}

}  // namespace hv::typer
