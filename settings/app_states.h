#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// Typing on or off as the user last left it in one application.
struct AppState {
    std::u16string app;  // executable file name, lower case, as excluded apps are kept
    bool enabled = true;

    bool operator==(const AppState&) const = default;
};

// The most applications remembered; the one switched longest ago is forgotten first.
inline constexpr std::size_t max_app_states = 200;

// The stored text "name=1;other.exe=0", oldest first. Anything that is not exactly that (a piece
// without "=0" or "=1", an empty name) makes the whole text unreadable: nothing is remembered.
// A name given twice keeps its later state and place; beyond the bound the oldest are dropped.
std::vector<AppState> parse_app_states(std::u16string_view text);

// The stored text of a list, at most the newest max_app_states entries.
std::u16string format_app_states(const std::vector<AppState>& states);

// Remembers the state for the application (lower-cased) as the newest entry. A name that could
// not be stored and read back (empty, or holding ";" or "=") is not remembered.
void remember_app_state(std::vector<AppState>& states, std::u16string_view app, bool enabled);

// The state remembered for the application, compared in lower case.
std::optional<bool> remembered_app_state(const std::vector<AppState>& states,
                                         std::u16string_view app);

}  // namespace hv
