#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "settings/send_modes.h"

namespace hv::typer {

// How the worker sends one edit: the mode, never Automatic, and the pause it makes after each
// Backspace (standard), each character (paced) and between the pieces of a long text.
struct SendWay {
    SendMode mode = SendMode::Standard;
    int pause_ms = 12;

    bool operator==(const SendWay&) const = default;
};

// Applications drop or reorder characters when a Backspace is followed at once by more input.
inline constexpr int standard_pause_ms = 12;
// Windows 11 Notepad still garbles Unicode characters 15 ms apart; at 20 ms none was seen wrong.
inline constexpr int paced_pause_ms = 20;
// One batch of 1,000 characters reached some applications in part, and a whole string in one
// batch has had runs of one symbol collapsed: tools that type text send pieces of 16.
inline constexpr std::size_t max_piece_units = 16;

// The way of a mode with its own pause: standard (also Automatic, Select and Clipboard
// between pieces) 12 ms, paced 20 ms, fast none.
SendWay send_way(SendMode mode);

// The built-in choice for a focused control by its window class and the executable file name
// of its process (any letter case): every row and its reason are in the README.
SendWay automatic_send_way(std::u16string_view control_class, std::u16string_view app);

// The user's mode for the app when they chose one, else the built-in choice for the control.
SendWay chosen_send_way(const std::vector<AppSendMode>& chosen, std::u16string_view control_class,
                        std::u16string_view app);

// The length of the next piece of `text`: at most max_piece_units code units, never ending
// between the two halves of a surrogate pair.
std::size_t next_piece_length(std::u16string_view text);

}  // namespace hv::typer
