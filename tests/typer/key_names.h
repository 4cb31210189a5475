/*
 * Turns virtual-key codes and key strokes into short readable names for test output and logs.
 * key_name names letter and digit keys by their own character, looks other keys up in a fixed
 * table, and falls back to "vk" plus the decimal code. stroke_name puts that name after a "+" for
 * a lone press or a "-" for a lone release.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "typer/key_codes.h"
#include "typer/key_stroke.h"

namespace hv::typer::testing {

// A virtual key as a person would name it, for test output and event logs.
inline std::string key_name(std::uint16_t vk) {
    // The virtual key of a letter or digit is its uppercase ASCII code, so 65 is named "A".
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        return std::string(1, static_cast<char>(vk));
    }
    static constexpr std::pair<std::uint16_t, const char*> names[] = {
        {0, "none"},
        {vk::back, "Backspace"},
        {vk::tab, "Tab"},
        {vk::enter, "Enter"},
        {vk::shift, "Shift"},
        {vk::control, "Ctrl"},
        {vk::menu, "Alt"},
        {vk::capital, "CapsLock"},
        {vk::escape, "Esc"},
        {vk::space, "Space"},
        {vk::page_up, "PageUp"},
        {vk::page_down, "PageDown"},
        {vk::end, "End"},
        {vk::home, "Home"},
        {vk::left, "Left"},
        {vk::up, "Up"},
        {vk::right, "Right"},
        {vk::down, "Down"},
        {vk::insert, "Insert"},
        {vk::delete_key, "Delete"},
        {vk::left_win, "LWin"},
        {vk::right_win, "RWin"},
        {vk::apps, "Apps"},
        {vk::divide, "Divide"},
        {vk::f1, "F1"},
        {vk::num_lock, "NumLock"},
        {vk::left_shift, "LShift"},
        {vk::right_shift, "RShift"},
        {vk::left_control, "LCtrl"},
        {vk::right_control, "RCtrl"},
        {vk::left_menu, "LAlt"},
        {vk::right_menu, "RAlt"},
        {vk::semicolon, "Semicolon"},
        {vk::comma, "Comma"},
        {vk::period, "Period"},
        {vk::slash, "Slash"},
        {vk::guard, "Guard"},
    };
    // A linear search where the first entry with the code wins.
    for (const auto& [code, name] : names) {
        if (code == vk) {
            return name;
        }
    }
    // An unlisted code such as 200 gives "vk200".
    return "vk" + std::to_string(vk);
}

// "LCtrl" for a tap, "+LCtrl" for a press alone, "-LCtrl" for a release alone.
inline std::string stroke_name(KeyStroke stroke) {
    // Any action other than Press or Release gets no prefix.
    const char* prefix = stroke.action == KeyAction::Press     ? "+"
                         : stroke.action == KeyAction::Release ? "-"
                                                               : "";
    std::string name(prefix);
    name += key_name(stroke.vk);
    return name;
}

}  // namespace hv::typer::testing
