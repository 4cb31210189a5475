#pragma once

// Everything the settings window shows, from the live settings: the still page, painted afresh
// whenever something on it changes, and the emblem's turning ring drawn over it.

#include <string>

#include "settings/settings.h"
#include "ui/input_state.h"
#include "ui/layout.h"
#include "ui/win32/painter.h"

namespace hv::ui {

struct PageState {
    const Settings& settings;
    const ControlRects& rects;
    const InputState& input;
    bool start_at_sign_in = false;
    bool unikey_running = false;
    bool capturing_key = false;
    std::u16string selected_language{};  // the code the interface follows
    std::u16string switch_key_name{};    // empty when the chosen key has no name
    std::u16string custom_key_name{};    // empty when no valid custom key is stored
    std::u16string shorthand_notice{};   // a problem with the shorthand file, or empty
};

// The author's credit in the footer; the profile link follows it.
std::u16string author_line();

// Everything but the moving parts.
void paint_page(const Painter& p, const PageState& page);

// Where the moving parts are drawn, in layout units.
Rect moving_area();
// The emblem's dotted ring at this angle, and what lies over it.
void paint_moving_parts(const Painter& p, const PageState& page, float emblem_degrees);

}  // namespace hv::ui
