#pragma once

#include <cstdint>
#include <string_view>

namespace hv::typer {

// What the injection worker asks of the system. Every event sent carries injection_marker.
class InjectionSender {
  public:
    virtual ~InjectionSender() = default;
    // One Backspace pressed and released.
    virtual void send_backspace() = 0;
    // Each code unit as Unicode input, pressed and released, in one batch.
    virtual void send_text(std::u16string_view text) = 0;
    // A virtual key pressed and released, as the keyboard would send it, with exactly the
    // modifiers of `modifiers` (ModifierMask) held around it.
    virtual void send_key(std::uint16_t vk, std::uint8_t modifiers) = 0;
    // Gives the application time to process a Backspace before the next event.
    virtual void pause(int milliseconds) = 0;
};

}  // namespace hv::typer
