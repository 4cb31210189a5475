#pragma once

#include <vector>

#include "typer/key_stroke.h"
#include "typer/modifier_sides.h"

namespace hv::typer {

// The modifier keys to send around a key, or a screen edit, so that it meets the modifiers held
// when it was typed rather than those the system holds now.
struct ModifierFixup {
    std::vector<KeyStroke> before;
    std::vector<KeyStroke> after;  // puts back what the system held

    bool operator==(const ModifierFixup&) const = default;
};

// Held only then: pressed before, released after. Held only now: released before, pressed again
// after. A modifier pressed and released with no key between makes a lone tap, which Windows
// acts on (Alt opens the menu bar, Win the Start menu, Shift may switch the keyboard layout), and
// Unicode text may not count as a key: the guard key goes before every group of releases and
// after every press that ends the fix-up, so no such pair can form, across sends either.
ModifierFixup modifier_fixup(ModifierSides typed_with, ModifierSides held_now);

}  // namespace hv::typer
