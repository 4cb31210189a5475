#pragma once

// Switch-key detection: which key events turn Vietnamese typing on or off. A combination (Alt+Z,
// Alt+Shift+Z, a recorded key) switches at its key-down; Ctrl+Shift switches at a release, since
// only then is it known that no other key came with them. Plain computation: the decision hands
// in each event with the modifiers it found held.

#include <cstdint>

#include "settings/settings.h"

namespace hv::typer {

class CtrlShiftSwitch {
  public:
    // Every key-down, modifiers included; `mask` (ModifierMask) holds the modifiers held with it.
    // `choice` is the switch key in use; while a key is being captured for recording nothing
    // arms.
    void key_down(SwitchKeyChoice choice, std::uint8_t key, std::uint32_t mask, bool capturing);
    // Every key-up: true when it releases Ctrl or Shift of an armed pair, the switch. Disarms.
    bool key_up(std::uint8_t key);
    // Something came between the two (a mouse click extends a selection with Ctrl+Shift; keys
    // pressed where the hook could not see them): no switch at the release.
    void cancel() { armed_ = false; }

  private:
    bool armed_ = false;
};

// Whether a key-down with the modifiers `mask` is the combination switch key of `settings`.
// Left and right modifiers count alike. Ctrl+Shift is never one: it switches at its release.
bool is_switch_combination(const Settings& settings, std::uint8_t key, std::uint32_t mask);

}  // namespace hv::typer
