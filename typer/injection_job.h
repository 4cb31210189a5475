#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "typer/key_stroke.h"
#include "typer/modifier_sides.h"

namespace hv::typer {

// Carried in dwExtraInfo of every event the program injects, so that the hook recognises its own
// events and lets them through untouched.
inline constexpr std::uintptr_t injection_marker = 0x48565452;  // "HVTR"

// One screen edit: erase, type, then send a key. Made by what it is (edit, text, tap, modifier,
// mouse) rather than field by field.
struct InjectionJob {
    std::int32_t backspaces = 0;  // Backspace presses sent first
    std::u16string insert_text;   // typed as Unicode input after the Backspaces
    std::uint8_t key = 0;         // virtual key sent last, 0 for none
    // A modifier the user pressed or released while jobs were pending is replayed alone, in its
    // place among the other keys, so that everything sent meets the modifiers it was typed with.
    KeyAction action = KeyAction::Tap;
    // The modifiers held, as the hook saw them, when the job was queued.
    ModifierSides held = 0;
    // A mouse button the user pressed or released while jobs were pending, replayed in its place:
    // the caret moves only once the keys before it have reached the application.
    std::optional<MouseStroke> click = std::nullopt;
    // The field may hold a completion selected after the caret (autocomplete) that the first
    // Backspace would erase instead of a letter: the worker clears it before the Backspaces.
    bool clear_autocomplete = false;

    // Erases `backspaces` characters, then types `text`, with the modifiers `held`.
    static InjectionJob edit(std::int32_t backspaces, std::u16string text, ModifierSides held = 0) {
        InjectionJob job;
        job.backspaces = backspaces;
        job.insert_text = std::move(text);
        job.held = held;
        return job;
    }
    // Types `text`, erasing nothing.
    static InjectionJob text(std::u16string text, ModifierSides held = 0) {
        return edit(0, std::move(text), held);
    }
    // Presses and releases `key`.
    static InjectionJob tap(std::uint8_t key, ModifierSides held = 0) {
        InjectionJob job;
        job.key = key;
        job.held = held;
        return job;
    }
    // The user's own press or release of a modifier, replayed in its place among the jobs.
    static InjectionJob modifier(std::uint8_t key, KeyAction action) {
        InjectionJob job;
        job.key = key;
        job.action = action;
        return job;
    }

    // The user's press or release of a mouse button, replayed in its place among the jobs with
    // the modifiers `held`.
    static InjectionJob mouse(MouseStroke stroke, ModifierSides held) {
        InjectionJob job;
        job.click = stroke;
        job.held = held;
        return job;
    }

    bool operator==(const InjectionJob&) const = default;
};

// The job that turns old_text on screen into new_text: Backspaces back to the common prefix, one
// for each character erased (a surrogate pair is one character), then the rest of new_text.
// Nothing when the two are equal.
std::optional<InjectionJob> edit_job(std::u16string_view old_text, std::u16string_view new_text);

}  // namespace hv::typer
