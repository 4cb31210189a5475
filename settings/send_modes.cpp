/*
 * Keeps the per-application send mode list and its stored text. A mode's name is found by position
 * in mode_names, whose order follows all_send_modes. parse_send_modes reads the readable pieces,
 * keeps the newest per name and drops Automatic ones. format_send_modes writes the newest
 * non-automatic entries. choose_send_mode edits the list so that the latest choice is last, within
 * max_send_modes.
 */
#include "settings/send_modes.h"

#include <algorithm>
#include <unordered_set>

#include "settings/lower_case.h"

namespace hv {

namespace {

// The order matches all_send_modes: send_mode_name casts the enum to an index here, and
// send_mode_named returns all_send_modes at the matching index.
constexpr std::array<std::u16string_view, all_send_modes.size()> mode_names = {
    u"automatic", u"standard", u"fast", u"paced", u"select", u"clipboard"};

// Refuses names the text could not carry: ";" and "=" split pieces, and an empty name or one with
// a space at either end is rejected.
bool storable_name(std::u16string_view name) {
    return !name.empty() && name.find_first_of(u";=") == std::u16string_view::npos &&
           name.front() != u' ' && name.back() != u' ';
}

void drop_oldest_beyond_bound(std::vector<AppSendMode>& modes) {
    if (modes.size() > max_send_modes) {
        // Erases from the front, where the oldest choices are: with 203 entries the first 3 go.
        modes.erase(modes.begin(),
                    modes.begin() + static_cast<long>(modes.size() - max_send_modes));
    }
}

}  // namespace

std::u16string_view send_mode_name(SendMode mode) {
    return mode_names[static_cast<std::size_t>(mode)];
}

std::optional<SendMode> send_mode_named(std::u16string_view name) {
    for (std::size_t i = 0; i < mode_names.size(); ++i) {
        if (mode_names[i] == name) {
            return all_send_modes[i];
        }
    }
    return std::nullopt;
}

std::vector<AppSendMode> parse_send_modes(std::u16string_view text) {
    struct Piece {
        std::u16string_view app;
        SendMode mode;
    };
    std::vector<Piece> pieces;
    // An empty text reads as no entries. An empty piece, from ";;" or a trailing ";", has no "="
    // and is skipped.
    while (!text.empty()) {
        const std::size_t end = text.find(u';');
        const std::u16string_view piece = text.substr(0, end);
        const std::size_t equals = piece.find(u'=');
        // Only the first "=" splits: "a.exe=fast=x" has the mode text "fast=x", which matches no
        // name, so the piece is dropped.
        if (equals != std::u16string_view::npos && storable_name(piece.substr(0, equals))) {
            if (const auto mode = send_mode_named(piece.substr(equals + 1))) {
                pieces.push_back({piece.substr(0, equals), *mode});
            }
        }
        if (end == std::u16string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    // From the newest back: the first time a name is met gives its mode and its place, and once
    // the bound is reached everything older would be dropped anyway. One look-up per piece
    // keeps another program's text of tens of thousands of pieces cheap.
    std::vector<AppSendMode> modes;
    std::unordered_set<std::u16string> taken;
    for (auto piece = pieces.rbegin(); piece != pieces.rend() && modes.size() < max_send_modes;
         ++piece) {
        std::u16string app = lower_case(piece->app);
        // A name is marked taken even when its newest mode is automatic, so an older entry for it
        // is not used: "a=fast;a=automatic" leaves no entry for a.
        if (taken.insert(app).second && piece->mode != SendMode::Automatic) {
            modes.push_back({std::move(app), piece->mode});
        }
    }
    // The list was built newest first; reversing restores oldest first, the order the stored text
    // and choose_send_mode use.
    std::reverse(modes.begin(), modes.end());
    return modes;
}

std::u16string format_send_modes(const std::vector<AppSendMode>& modes) {
    // Only the newest max_send_modes entries are written, even when the list given is longer.
    const std::size_t first = modes.size() > max_send_modes ? modes.size() - max_send_modes : 0;
    std::u16string text;
    for (std::size_t i = first; i < modes.size(); ++i) {
        if (modes[i].mode == SendMode::Automatic) {
            continue;
        }
        if (!text.empty()) {
            text += u';';
        }
        text += modes[i].app;
        text += u'=';
        text += send_mode_name(modes[i].mode);
    }
    return text;
}

void choose_send_mode(std::vector<AppSendMode>& modes, std::u16string_view app, SendMode mode) {
    std::u16string name = lower_case(app);
    if (!storable_name(name)) {
        return;
    }
    // Removing any existing entry first makes the new choice land at the end as the newest.
    // Automatic stops after the removal, leaving the app without an entry.
    std::erase_if(modes, [&](const AppSendMode& m) { return m.app == name; });
    if (mode != SendMode::Automatic) {
        modes.push_back({std::move(name), mode});
        drop_oldest_beyond_bound(modes);
    }
}

SendMode chosen_send_mode(const std::vector<AppSendMode>& modes, std::u16string_view app) {
    const std::u16string name = lower_case(app);
    const auto found = std::find_if(modes.begin(), modes.end(),
                                    [&](const AppSendMode& m) { return m.app == name; });
    // No entry means no choice was made, which reads as Automatic.
    return found != modes.end() ? found->mode : SendMode::Automatic;
}

}  // namespace hv
