#pragma once

#include <cstdint>

namespace hv::typer {

// What is sent for a virtual key: its press and release together, or only one of them (a
// modifier the user pressed, replayed in its place among the other keys).
enum class KeyAction : std::uint8_t { Tap, Press, Release };

struct KeyStroke {
    std::uint8_t vk = 0;
    KeyAction action = KeyAction::Tap;

    bool operator==(const KeyStroke&) const = default;
};

}  // namespace hv::typer
