#pragma once

#include <cstdint>

namespace hv::vk {

// Windows virtual-key codes by name, for the code that reads keys (the key decision) and the
// code that stores and shows the switch key. The values are Windows' own and never change.
inline constexpr std::uint8_t cancel = 3;  // Break (Ctrl+Pause)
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
inline constexpr std::uint8_t snapshot = 44;  // Print Screen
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
inline constexpr std::uint8_t f24 = 135;
inline constexpr std::uint8_t num_lock = 144;
inline constexpr std::uint8_t scroll_lock = 145;
inline constexpr std::uint8_t left_shift = 160;
inline constexpr std::uint8_t right_shift = 161;
inline constexpr std::uint8_t left_control = 162;
inline constexpr std::uint8_t right_control = 163;
inline constexpr std::uint8_t left_menu = 164;
inline constexpr std::uint8_t right_menu = 165;
// The browser, volume, media and launch keys run from the first to the last.
inline constexpr std::uint8_t browser_back = 166;
inline constexpr std::uint8_t launch_app2 = 183;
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

}  // namespace hv::vk
