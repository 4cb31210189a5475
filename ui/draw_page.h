#pragma once

// Everything the settings window shows, painted afresh from the live settings at every paint.

#include <string>

#include "settings/settings.h"
#include "ui/input_state.h"
#include "ui/layout.h"
#include "ui/painter.h"

namespace hv::ui {

struct PageState {
    const Settings& settings;
    const ControlRects& rects;
    const InputState& input;
    bool start_at_sign_in = false;
    bool unikey_running = false;
    bool capturing_key = false;
    float emblem_degrees = 0;
    std::u16string selected_language{};  // the code the interface follows
    std::u16string switch_key_name{};    // empty when the chosen key has no name
    std::u16string custom_key_name{};    // empty when no valid custom key is stored
    std::u16string shorthand_notice{};   // a problem with the shorthand file, or empty
};

// The author's credit in the footer; the profile link follows it.
std::u16string author_line();

void paint_page(const Painter& p, const PageState& page);

}  // namespace hv::ui
