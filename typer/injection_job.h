#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv::typer {

// Carried in dwExtraInfo of every event the program injects, so that the hook recognises its own
// events and lets them through untouched.
inline constexpr std::uintptr_t injection_marker = 0x48565452;  // "HVTR"

// One screen edit: erase, type, then press a key.
struct InjectionJob {
    std::int32_t backspaces = 0;  // Backspace presses sent first
    std::u16string insert_text;   // typed as Unicode input after the Backspaces
    std::uint16_t key = 0;        // virtual key pressed and released last, 0 for none
    // The modifiers (ModifierMask) held when `key` was typed. The key is replayed later, after
    // the user may have released Shift or pressed it for the next letter, so the replay puts
    // the modifiers back as they were: Shift+1 stays "!" and "." never turns into ">".
    std::uint8_t modifiers = 0;

    bool operator==(const InjectionJob&) const = default;
};

// The job that turns old_text on screen into new_text: Backspaces back to the common prefix,
// then the rest of new_text. Nothing when the two are equal.
std::optional<InjectionJob> edit_job(std::u16string_view old_text, std::u16string_view new_text);

}  // namespace hv::typer
