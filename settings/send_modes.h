#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// How corrections reach an application. Applications take injected input differently: some
// handle their queue in order, some garble characters that arrive close together, some lose
// Backspaces or ignore Unicode input. Automatic leaves the choice to the built-in table, which
// looks at the focused control.
enum class SendMode : std::uint8_t {
    Automatic,
    Standard,   // each Backspace alone with a pause after it, then the text
    Fast,       // the Backspaces and the text in one batch, no pauses
    Paced,      // every character and Backspace alone, with a pause after each
    Select,     // the letters to replace selected with Shift+Left and typed over
    Clipboard,  // the text pasted through the clipboard, Backspaces as keys
};

// Every mode, in the order the tray offers them.
inline constexpr std::array<SendMode, 6> all_send_modes = {
    SendMode::Automatic, SendMode::Standard, SendMode::Fast,
    SendMode::Paced,     SendMode::Select,   SendMode::Clipboard};

// The stored name of a mode ("automatic", "fast", ...).
std::u16string_view send_mode_name(SendMode mode);
// The mode with that stored name, exactly as send_mode_name gives it; nothing for any other text.
std::optional<SendMode> send_mode_named(std::u16string_view name);

// The mode the user chose for one application.
struct AppSendMode {
    std::u16string app;  // executable file name, lower case, as excluded apps are kept
    SendMode mode = SendMode::Automatic;

    bool operator==(const AppSendMode&) const = default;
};

// The most applications with a mode of their own; the one chosen longest ago goes first.
inline constexpr std::size_t max_send_modes = 200;

// The stored text "app.exe=fast;other.exe=paced", oldest first. An entry that cannot be read
// (no "=", an empty name, an unknown mode) reads as automatic: it is dropped and the others
// kept. A name given twice keeps its later mode and place; beyond the bound the oldest go.
// Linear in the length of the text.
std::vector<AppSendMode> parse_send_modes(std::u16string_view text);

// The stored text of a list: the newest max_send_modes entries that are not automatic.
std::u16string format_send_modes(const std::vector<AppSendMode>& modes);

// Records the user's choice for the application (lower-cased) as the newest entry; Automatic
// removes its entry. A name that could not be stored and read back is not recorded.
void choose_send_mode(std::vector<AppSendMode>& modes, std::u16string_view app, SendMode mode);

// The mode chosen for the application, compared in lower case; Automatic when none was.
SendMode chosen_send_mode(const std::vector<AppSendMode>& modes, std::u16string_view app);

}  // namespace hv
