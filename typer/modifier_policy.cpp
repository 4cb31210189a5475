/*
 * Builds the modifier strokes around a key: modifier_fixup splits the two sets into bits held only
 * then and only now, and add_sides turns each set into strokes in bit order.
 */
#include "typer/modifier_policy.h"

#include "typer/key_codes.h"

namespace hv::typer {

namespace {

void add_sides(std::vector<KeyStroke>& strokes, ModifierSides sides, KeyAction action) {
    for (int i = 0; i < modifier_side_count; ++i) {
        if ((sides & (1u << i)) != 0) {
            strokes.push_back({modifier_side_keys[i], action});
        }
    }
}

}  // namespace

ModifierFixup modifier_fixup(ModifierSides typed_with, ModifierSides held_now) {
    // With left Shift typed (0x01) and right Ctrl held (0x08): before is guard, release right
    // Ctrl, press left Shift; after is guard, release left Shift, press right Ctrl, guard.
    const auto only_then = static_cast<ModifierSides>(typed_with & ~held_now);
    const auto only_now = static_cast<ModifierSides>(held_now & ~typed_with);
    ModifierFixup fixup;
    if (only_now != 0) {
        fixup.before.push_back({vk::guard, KeyAction::Tap});
    }
    add_sides(fixup.before, only_now, KeyAction::Release);
    add_sides(fixup.before, only_then, KeyAction::Press);
    if (only_then != 0) {
        fixup.after.push_back({vk::guard, KeyAction::Tap});  // the key may have been text alone
    }
    add_sides(fixup.after, only_then, KeyAction::Release);
    add_sides(fixup.after, only_now, KeyAction::Press);
    if (only_now != 0) {
        fixup.after.push_back({vk::guard, KeyAction::Tap});
    }
    return fixup;
}

}  // namespace hv::typer
