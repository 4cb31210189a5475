#pragma once

// What the settings window shows, gathered from the live settings and the window's own state:
// the one input of its drawing and of what a screen reader is told about it.

#include <array>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "ui/input_state.h"
#include "ui/layout.h"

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

// Words the page shows alike in every interface language.
inline constexpr std::u16string_view telex_label = u"Telex";
inline constexpr std::u16string_view vni_label = u"VNI";
inline constexpr std::u16string_view classic_tone_example = u"hóa, khỏe, thủy";
inline constexpr std::u16string_view modern_tone_example = u"hoá, khoẻ, thuỷ";
// Ctrl+Shift, Alt+Z and Alt+Shift+Z, in SwitchKeyChoice order.
inline constexpr std::array<std::u16string_view, 3> switch_key_labels = {u"Ctrl+Shift", u"Alt+Z",
                                                                         u"Alt+Shift+Z"};

}  // namespace hv::ui
