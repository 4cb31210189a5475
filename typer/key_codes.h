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
inline constexpr std::uint8_t kana = 21;   // also Hangul
inline constexpr std::uint8_t kanji = 25;  // also Hanja
inline constexpr std::uint8_t escape = 27;
inline constexpr std::uint8_t convert = 28;
inline constexpr std::uint8_t nonconvert = 29;
inline constexpr std::uint8_t space = 32;
inline constexpr std::uint8_t page_up = 33;
inline constexpr std::uint8_t page_down = 34;
inline constexpr std::uint8_t end = 35;
inline constexpr std::uint8_t home = 36;
inline constexpr std::uint8_t left = 37;
inline constexpr std::uint8_t up = 38;
inline constexpr std::uint8_t right = 39;
inline constexpr std::uint8_t down = 40;
inline constexpr std::uint8_t insert = 45;
inline constexpr std::uint8_t delete_key = 46;
inline constexpr std::uint8_t digit_0 = 48;  // the digits and letters are their ASCII codes
inline constexpr std::uint8_t digit_9 = 57;
inline constexpr std::uint8_t a = 65;
inline constexpr std::uint8_t z = 90;
inline constexpr std::uint8_t left_win = 91;
inline constexpr std::uint8_t right_win = 92;
inline constexpr std::uint8_t apps = 93;
inline constexpr std::uint8_t numpad_0 = 96;
inline constexpr std::uint8_t numpad_9 = 105;
inline constexpr std::uint8_t decimal = 110;
inline constexpr std::uint8_t divide = 111;  // the last of the number pad's keys
inline constexpr std::uint8_t f1 = 112;
inline constexpr std::uint8_t num_lock = 144;
inline constexpr std::uint8_t scroll_lock = 145;
inline constexpr std::uint8_t left_shift = 160;
inline constexpr std::uint8_t right_shift = 161;
inline constexpr std::uint8_t left_control = 162;
inline constexpr std::uint8_t right_control = 163;
inline constexpr std::uint8_t left_menu = 164;
inline constexpr std::uint8_t right_menu = 165;
// Punctuation keys are named by their character on a US layout; others print another there.
inline constexpr std::uint8_t semicolon = 186;
inline constexpr std::uint8_t comma = 188;
inline constexpr std::uint8_t minus = 189;
inline constexpr std::uint8_t period = 190;
inline constexpr std::uint8_t slash = 191;
inline constexpr std::uint8_t backquote = 192;
inline constexpr std::uint8_t open_bracket = 219;
inline constexpr std::uint8_t backslash = 220;
inline constexpr std::uint8_t quote = 222;
inline constexpr std::uint8_t oem_8 = 223;
inline constexpr std::uint8_t oem_102 = 226;  // the extra key beside the left Shift
inline constexpr std::uint8_t packet = 231;   // Unicode input, from anyone
inline constexpr std::uint8_t guard = 232;    // a code with no assigned meaning
// Japanese input modes: alphanumeric, katakana, hiragana, half and full width, roman, no roman.
inline constexpr std::uint8_t dbe_alphanumeric = 240;
inline constexpr std::uint8_t dbe_no_roman = 246;
}  // namespace vk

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
