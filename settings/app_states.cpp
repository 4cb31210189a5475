#include "settings/app_states.h"

#include <algorithm>
#include <unordered_set>

#include "settings/lower_case.h"

namespace hv {

namespace {

bool storable_name(std::u16string_view name) {
    return !name.empty() && name.find_first_of(u";=") == std::u16string_view::npos &&
           name.front() != u' ' && name.back() != u' ';
}

void drop_oldest_beyond_bound(std::vector<AppState>& states) {
    if (states.size() > max_app_states) {
        states.erase(states.begin(),
                     states.begin() + static_cast<long>(states.size() - max_app_states));
    }
}

void put_newest(std::vector<AppState>& states, std::u16string app, bool enabled) {
    std::erase_if(states, [&](const AppState& s) { return s.app == app; });
    states.push_back({std::move(app), enabled});
}

}  // namespace

std::vector<AppState> parse_app_states(std::u16string_view text) {
    if (text.empty()) {
        return {};
    }
    // Every piece is checked first: one bad piece anywhere makes the whole text unreadable.
    // Lower-casing maps each code unit alone and never to a blank, ";" or "=", so a name is
    // storable exactly when its lower-case form is.
    struct Piece {
        std::u16string_view app;
        bool enabled;
    };
    std::vector<Piece> pieces;
    for (;;) {
        const std::size_t end = text.find(u';');
        const std::u16string_view piece = text.substr(0, end);
        const std::size_t equals = piece.find(u'=');
        if (equals == std::u16string_view::npos || equals + 2 != piece.size() ||
            (piece.back() != u'0' && piece.back() != u'1') ||
            !storable_name(piece.substr(0, equals))) {
            return {};
        }
        pieces.push_back({piece.substr(0, equals), piece.back() == u'1'});
        if (end == std::u16string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    // From the newest back: the first time a name is met gives its state and its place, and once
    // the bound is reached everything older would be dropped anyway. One look-up per piece keeps
    // a text of tens of thousands of pieces (another program's) cheap on the main thread.
    std::vector<AppState> states;
    std::unordered_set<std::u16string> taken;
    for (auto piece = pieces.rbegin(); piece != pieces.rend() && states.size() < max_app_states;
         ++piece) {
        std::u16string app = lower_case(piece->app);
        if (!taken.contains(app)) {
            taken.insert(app);
            states.push_back({std::move(app), piece->enabled});
        }
    }
    std::reverse(states.begin(), states.end());
    return states;
}

std::u16string format_app_states(const std::vector<AppState>& states) {
    const std::size_t first = states.size() > max_app_states ? states.size() - max_app_states : 0;
    std::u16string text;
    for (std::size_t i = first; i < states.size(); ++i) {
        if (!text.empty()) {
            text += u';';
        }
        text += states[i].app;
        text += states[i].enabled ? u"=1" : u"=0";
    }
    return text;
}

void remember_app_state(std::vector<AppState>& states, std::u16string_view app, bool enabled) {
    std::u16string name = lower_case(app);
    if (!storable_name(name)) {
        return;
    }
    put_newest(states, std::move(name), enabled);
    drop_oldest_beyond_bound(states);
}

std::optional<bool> remembered_app_state(const std::vector<AppState>& states,
                                         std::u16string_view app) {
    const std::u16string name = lower_case(app);
    const auto found = std::find_if(states.begin(), states.end(),
                                    [&](const AppState& s) { return s.app == name; });
    if (found == states.end()) {
        return std::nullopt;
    }
    return found->enabled;
}

}  // namespace hv
