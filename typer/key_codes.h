#pragma once

#include <cstdint>

namespace hv::typer {

// Windows virtual-key codes the decision names, and the classes of keys it treats alike.
namespace vk {
inline constexpr std::uint8_t back = 8;
inline constexpr std::uint8_t tab = 9;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t shift = 16;
inline constexpr std::uint8_t control = 17;
inline constexpr std::uint8_t menu = 18;
inline constexpr std::uint8_t capital = 20;
inline constexpr std::uint8_t escape = 27;
inline constexpr std::uint8_t space = 32;
inline constexpr std::uint8_t end = 35;
inline constexpr std::uint8_t home = 36;
inline constexpr std::uint8_t left = 37;
inline constexpr std::uint8_t up = 38;
inline constexpr std::uint8_t right = 39;
inline constexpr std::uint8_t down = 40;
inline constexpr std::uint8_t delete_key = 46;
inline constexpr std::uint8_t left_win = 91;
inline constexpr std::uint8_t right_win = 92;
inline constexpr std::uint8_t z = 90;
inline constexpr std::uint8_t left_shift = 160;
inline constexpr std::uint8_t right_shift = 161;
inline constexpr std::uint8_t left_control = 162;
inline constexpr std::uint8_t right_control = 163;
inline constexpr std::uint8_t left_menu = 164;
inline constexpr std::uint8_t right_menu = 165;
inline constexpr std::uint8_t comma = 188;
inline constexpr std::uint8_t period = 190;
inline constexpr std::uint8_t packet = 231;  // Unicode input, from anyone
inline constexpr std::uint8_t guard = 232;   // a code with no assigned meaning
}  // namespace vk

// Modifiers and lock keys: their state is recorded at every event, and their key-down never
// reaches the engine.
constexpr bool is_tracked_key(std::uint8_t key) {
    return key == 16 || key == 17 || key == 18 || key == 20 || key == 91 || key == 92 ||
           key == 144 || key == 145 || (key >= 160 && key <= 165);
}

constexpr bool is_shift_key(std::uint8_t key) {
    return key == 16 || key == 160 || key == 161;
}
constexpr bool is_ctrl_key(std::uint8_t key) {
    return key == 17 || key == 162 || key == 163;
}

// Keys after which a Backspace can re-open the word before them. Not Enter or Tab: they often
// leave the field (a chat message sent, the next field of a form), and the Backspace then
// erases text that is not the word.
constexpr bool is_separator_key(std::uint8_t key) {
    return key == 32 || (key >= 48 && key <= 57) || (key >= 96 && key <= 111) ||
           (key >= 186 && key <= 192) || (key >= 219 && key <= 223) || key == 226;
}

// Keys that may switch an East Asian input method's mode; their release wakes the watcher.
constexpr bool is_input_mode_key(std::uint8_t key) {
    return key == 20 || key == 21 || key == 25 || key == 28 || key == 29 || key == 192 ||
           (key >= 240 && key <= 246);
}

constexpr bool is_letter_key(std::uint8_t key) {
    return key >= 65 && key <= 90;
}
constexpr bool is_digit_key(std::uint8_t key) {
    return key >= 48 && key <= 57;
}

}  // namespace hv::typer
