#pragma once

#include <cstdint>
#include <string_view>

#include "typer/key_stroke.h"
#include "typer/modifier_sides.h"

namespace hv::typer {

// What the injection worker asks of the system. Every event sent carries injection_marker.
class InjectionSender {
  public:
    virtual ~InjectionSender() = default;
    // One Backspace pressed and released.
    virtual void send_backspace() = 0;
    // Each code unit as Unicode input, pressed and released, in one batch.
    virtual void send_text(std::u16string_view text) = 0;
    // A virtual key pressed, released or both, as the keyboard would send it.
    virtual void send_key(KeyStroke stroke) = 0;
    // Gives the application time to process a Backspace before the next event.
    virtual void pause(int milliseconds) = 0;
    // The modifier keys the system holds down now.
    virtual ModifierSides held_sides() = 0;
};

}  // namespace hv::typer
