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

enum class MouseButton : std::uint8_t { Left, Right, Middle, X1, X2 };

inline constexpr int mouse_button_count = 5;

// A place on the screen, in physical pixels of the virtual desktop.
struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

// A mouse button pressed or released at a place on the screen.
struct MouseStroke {
    MouseButton button = MouseButton::Left;
    bool down = true;
    ScreenPoint point{};

    bool operator==(const MouseStroke&) const = default;
};

}  // namespace hv::typer
