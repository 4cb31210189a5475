#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "typer/key_stroke.h"
#include "typer/modifier_sides.h"

namespace hv::typer {

// Carried in dwExtraInfo of every event the program injects, so that the hook recognises its own
// events and lets them through untouched.
inline constexpr std::uintptr_t injection_marker = 0x48565452;  // "HVTR"

// One screen edit: erase, type, then send a key.
struct InjectionJob {
    std::int32_t backspaces = 0;  // Backspace presses sent first
    std::u16string insert_text;   // typed as Unicode input after the Backspaces
    std::uint16_t key = 0;        // virtual key sent last, 0 for none
    // A modifier the user pressed or released while jobs were pending is replayed alone, in its
    // place among the other keys, so that everything sent meets the modifiers it was typed with.
    KeyAction action = KeyAction::Tap;
    // The modifiers held, as the hook saw them, when the job was queued.
    ModifierSides held = 0;
    // The field may hold a completion selected after the caret (autocomplete) that the first
    // Backspace would erase instead of a letter: the worker clears it before the Backspaces.
    bool clear_autocomplete = false;

    bool operator==(const InjectionJob&) const = default;
};

// The job that turns old_text on screen into new_text: Backspaces back to the common prefix, one
// for each character erased (a surrogate pair is one character), then the rest of new_text.
// Nothing when the two are equal.
std::optional<InjectionJob> edit_job(std::u16string_view old_text, std::u16string_view new_text);

}  // namespace hv::typer
