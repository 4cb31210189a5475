#pragma once

// The keyboard layouts users type on, as Windows' own layout tables give the keys (the layouts
// United States, United Kingdom, German, French and Japanese of the keyboard settings, as
// Microsoft's keyboard layout data shows them): what each virtual key types unshifted and with
// Shift. Letters are the same on all of them, since the virtual key of a letter is the letter
// printed on the key (German's swapped Y and Z swap their virtual keys too); the keys that differ
// are the digits shifted and the punctuation keys, which keep a US name but type another character.
// The model answers both the decision's question and the text box's typing, as the one layout
// in front does on Windows; a key it does not list types nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "typer/decision_system.h"
#include "typer/key_codes.h"

namespace hv::typer::testing {

// One key that types a character: unshifted, and with Shift (0 for nothing).
struct LayoutKey {
    std::uint8_t vk;
    char16_t plain;
    char16_t shifted;
    bool dead = false;         // both its characters wait for the next key (German ^ and ´)
    bool caps_shifts = false;  // Caps Lock shifts it as it shifts a letter (German ü ö ä)
};

// The keys that type the same on all four layouts; their first match wins a reverse look-up, so
// the main keys come before the numeric keypad.
inline constexpr LayoutKey common_keys[] = {
    {vk::space, u' ', u' '},     {vk::tab, u'\t', u'\t'},     {vk::enter, u'\r', u'\r'},
    {vk::back, u'\b', u'\b'},    {vk::escape, 0x1B, 0x1B},    {vk::numpad_0, u'0', 0},
    {vk::numpad_0 + 1, u'1', 0}, {vk::numpad_0 + 2, u'2', 0}, {vk::numpad_0 + 3, u'3', 0},
    {vk::numpad_0 + 4, u'4', 0}, {vk::numpad_0 + 5, u'5', 0}, {vk::numpad_0 + 6, u'6', 0},
    {vk::numpad_0 + 7, u'7', 0}, {vk::numpad_0 + 8, u'8', 0}, {vk::numpad_0 + 9, u'9', 0},
    {vk::divide, u'/', u'/'},
};

// The two punctuation keys the decision has no name for (VK_OEM_PLUS, VK_OEM_6); the others
// keep the names of what they type on the US layout.
inline constexpr std::uint8_t equals_key = 0xBB;
inline constexpr std::uint8_t close_bracket_key = 0xDD;

struct KeyboardLayout {
    const char* name;
    bool east_asian;
    std::u16string_view shifted_digits;  // what Shift and 0..9 type, 0 for nothing
    std::span<const LayoutKey> keys;     // the punctuation keys and the keypad's decimal key
    std::u16string_view plain_digits = u"0123456789";  // what 0..9 type unshifted

    LayoutCharacter character(std::uint8_t vk, bool shift, bool caps_lock) const {
        if (vk >= vk::a && vk <= vk::z) {
            return {static_cast<char16_t>(shift == caps_lock ? vk + 32 : vk)};
        }
        if (is_digit_key(vk)) {
            return {(shift ? shifted_digits : plain_digits)[vk - vk::digit_0]};
        }
        const std::optional<LayoutKey> key = find(vk);
        if (!key) {
            return {};
        }
        const bool shifted = key->caps_shifts ? shift != caps_lock : shift;
        return {shifted ? key->shifted : key->plain, key->dead};
    }

    // The key and Shift that type a character, the dead keys included; nothing when no key does.
    std::optional<std::pair<std::uint8_t, bool>> key_typing(char16_t character) const {
        if (character >= u'a' && character <= u'z') {
            return std::pair{static_cast<std::uint8_t>(character - 32), false};
        }
        if (character >= u'A' && character <= u'Z') {
            return std::pair{static_cast<std::uint8_t>(character), true};
        }
        for (const bool shift : {false, true}) {
            const std::size_t at = (shift ? shifted_digits : plain_digits).find(character);
            if (at != std::u16string_view::npos) {
                return std::pair{static_cast<std::uint8_t>(vk::digit_0 + at), shift};
            }
        }
        for (std::span<const LayoutKey> list : {keys, std::span<const LayoutKey>(common_keys)}) {
            for (const LayoutKey& key : list) {
                if (key.plain == character) {
                    return std::pair{key.vk, false};
                }
                if (key.shifted == character) {
                    return std::pair{key.vk, true};
                }
            }
        }
        return std::nullopt;
    }

  private:
    std::optional<LayoutKey> find(std::uint8_t vk) const {
        for (std::span<const LayoutKey> list : {keys, std::span<const LayoutKey>(common_keys)}) {
            for (const LayoutKey& key : list) {
                if (key.vk == vk) {
                    return key;
                }
            }
        }
        return std::nullopt;
    }
};

namespace layouts {

inline constexpr LayoutKey us_keys[] = {
    {vk::semicolon, u';', u':'},     {equals_key, u'=', u'+'},       {vk::comma, u',', u'<'},
    {vk::minus, u'-', u'_'},         {vk::period, u'.', u'>'},       {vk::slash, u'/', u'?'},
    {vk::backquote, u'`', u'~'},     {vk::open_bracket, u'[', u'{'}, {vk::backslash, u'\\', u'|'},
    {close_bracket_key, u']', u'}'}, {vk::quote, u'\'', u'"'},       {vk::oem_102, u'\\', u'|'},
    {vk::decimal, u'.', 0},
};
inline constexpr KeyboardLayout us{"US", false, u")!@#$%^&*(", us_keys};

// The key right of ; types ' and @ under the name VK_OEM_3, the one beside Enter # and ~ under
// VK_OEM_7, and the one left of 1 ` and ¬ under VK_OEM_8.
inline constexpr LayoutKey uk_keys[] = {
    {vk::semicolon, u';', u':'},     {equals_key, u'=', u'+'},       {vk::comma, u',', u'<'},
    {vk::minus, u'-', u'_'},         {vk::period, u'.', u'>'},       {vk::slash, u'/', u'?'},
    {vk::backquote, u'\'', u'@'},    {vk::open_bracket, u'[', u'{'}, {vk::backslash, u'\\', u'|'},
    {close_bracket_key, u']', u'}'}, {vk::quote, u'#', u'~'},        {vk::oem_8, u'`', u'\u00AC'},
    {vk::decimal, u'.', 0},
};
inline constexpr KeyboardLayout uk{"UK", false, u")!\"\u00A3$%^&*(", uk_keys};

// QWERTZ: ü ö ä ß on the keys of [ ; ' -, # on the key of /, ^ and ´ dead keys, and the
// keypad's decimal key types a comma.
inline constexpr LayoutKey german_keys[] = {
    {vk::semicolon, u'\u00FC', u'\u00DC', false, true},
    {equals_key, u'+', u'*'},
    {vk::comma, u',', u';'},
    {vk::minus, u'-', u'_'},
    {vk::period, u'.', u':'},
    {vk::slash, u'#', u'\''},
    {vk::backquote, u'\u00F6', u'\u00D6', false, true},
    {vk::open_bracket, u'\u00DF', u'?'},
    {vk::backslash, u'^', u'\u00B0', true},
    {close_bracket_key, u'\u00B4', u'`', true},
    {vk::quote, u'\u00E4', u'\u00C4', false, true},
    {vk::oem_102, u'<', u'>'},
    {vk::decimal, u',', 0},
};
inline constexpr KeyboardLayout german{"German", false, u"=!\"\u00A7$%&/()", german_keys};

// The 106/109-key JIS layout, with the input method off or typing alphanumerics: VK_OEM_1 types
// : and *, VK_OEM_PLUS ; and +, VK_OEM_3 @ and `, VK_OEM_7 ^ and ~; Shift+0 types nothing.
inline constexpr LayoutKey japanese_keys[] = {
    {vk::semicolon, u':', u'*'},     {equals_key, u';', u'+'},       {vk::comma, u',', u'<'},
    {vk::minus, u'-', u'='},         {vk::period, u'.', u'>'},       {vk::slash, u'/', u'?'},
    {vk::backquote, u'@', u'`'},     {vk::open_bracket, u'[', u'{'}, {vk::backslash, u'\\', u'|'},
    {close_bracket_key, u']', u'}'}, {vk::quote, u'^', u'~'},        {vk::oem_102, u'\\', u'_'},
    {vk::decimal, u'.', 0},
};
inline constexpr KeyboardLayout japanese{"Japanese", true, std::u16string_view(u"\0!\"#$%&'()", 10),
                                         japanese_keys};

// AZERTY: the digits with Shift, accented letters and signs without; ^ and ¨ dead keys.
inline constexpr LayoutKey french_keys[] = {
    {vk::semicolon, u'$', u'\u00A3'},
    {equals_key, u'=', u'+'},
    {vk::comma, u',', u'?'},
    {vk::period, u';', u'.'},
    {vk::slash, u':', u'/'},
    {vk::backquote, u'\u00F9', u'%'},
    {vk::open_bracket, u')', u'\u00B0'},
    {vk::backslash, u'*', u'\u00B5'},
    {close_bracket_key, u'^', u'\u00A8', true},
    {vk::quote, u'\u00B2', 0},
    {vk::oem_8, u'!', u'\u00A7'},
    {vk::oem_102, u'<', u'>'},
    {vk::decimal, u'.', 0},
};
inline constexpr KeyboardLayout french{"French", false, u"0123456789", french_keys,
                                       u"\u00E0&\u00E9\"'(-\u00E8_\u00E7"};

}  // namespace layouts

}  // namespace hv::typer::testing
