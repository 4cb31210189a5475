#pragma once

// Which colours the settings window draws each of its parts in. Normally its own dark scheme
// with a cyan accent, glows and translucent lines; when Windows' high-contrast mode is on, the
// user's system colours instead, opaque, with no glow, gradient or grid: a high-contrast user
// chose those colours to read the screen at all, and a translucent line or a glow between two
// of them is exactly what such a user cannot see. Chosen states and the focus ring keep their
// shapes in either (filled diamond, knob at the right, outline), so colour is never the only
// sign. Plain data, tested natively.

#include <cstdint>

#include "ui/colour.h"

namespace hv::ui {

// Windows' system colours the window uses in high contrast (GetSysColor), as 0xRRGGBB.
struct SystemColours {
    std::uint32_t window = 0;          // backgrounds
    std::uint32_t window_text = 0;     // texts, lines, outlines
    std::uint32_t highlight = 0;       // what is chosen or under the mouse
    std::uint32_t highlight_text = 0;  // text and marks on the highlight
    std::uint32_t hot_light = 0;       // links
    std::uint32_t gray_text = 0;       // what cannot act
};

// A colour at opacity 0 is nothing: the part is not drawn.
inline constexpr Colour no_colour{0, 0.0f};

// A choice button or card in one of its states.
struct OptionColours {
    Colour fill;
    Colour border;
    float border_width;
    Colour text;
    Colour example;  // the card's second line
    Colour mark;     // the diamond: filled when chosen, an outline otherwise

    bool operator==(const OptionColours&) const = default;
};

// A switch's track and knob, on or off.
struct SwitchColours {
    Colour glow;  // around the track
    Colour track;
    Colour border;
    Colour border_hover;
    Colour knob;

    bool operator==(const SwitchColours&) const = default;
};

struct ButtonColours {
    Colour fill;
    Colour border;
    Colour text;

    bool operator==(const ButtonColours&) const = default;
};

// An input field: the key box or the frame around the test box.
struct FieldColours {
    Colour fill;
    Colour border;
    Colour active_border;  // recording, or holding the keyboard focus
    Colour active_glow;

    bool operator==(const FieldColours&) const = default;
};

struct Palette {
    bool high_contrast;
    // The radial glows of the page and the emblem.
    bool glows;

    std::uint32_t background;
    Colour grid;
    Colour band;       // the title bar and the footer
    Colour band_rule;  // the line between a band and the page
    Colour card_fill;
    Colour card_border;
    Colour bracket;  // the cards' corner marks
    Colour title_rule;
    Colour separator;

    Colour text;            // titles, labels, names
    Colour secondary_text;  // headings, hints, secondary labels
    Colour logo;
    Colour logo_letter;

    OptionColours option_rest;
    OptionColours option_hover;
    OptionColours option_chosen;
    Colour option_chosen_glow;

    SwitchColours switch_on;
    SwitchColours switch_off;

    Colour focus_ring;

    ButtonColours record_rest;
    ButtonColours record_hover;
    ButtonColours close_rest;
    ButtonColours close_hover;

    Colour chip_fill;
    Colour chip_border;
    Colour chip_border_hover;
    Colour chip_cross;
    Colour chip_cross_hover;

    Colour key_cap_fill;
    Colour key_cap_border;

    FieldColours key_box;
    FieldColours test_box;
    Colour test_box_text;  // the EDIT's own text
    Colour prompt;

    std::uint32_t emblem_on;   // the tray preview while typing is on
    std::uint32_t emblem_off;  // and while it is off
    float emblem_circle_opacity;

    Colour notice_icon;
    Colour notice_text;
    Colour warning;  // the icon and text of a notice that warns

    Colour link;
    Colour link_underline;
    Colour link_underline_hover;

    Colour caption_glyph;
    Colour caption_glyph_hover;
    Colour caption_hover_fill;
    Colour caption_close_hover_fill;
    Colour unavailable;  // the maximise glyph

    std::uint32_t window_border;  // the frame the window manager draws

    bool operator==(const Palette&) const = default;
};

// The window's own scheme, or the system colours while high contrast is on.
Palette choose_palette(bool high_contrast, const SystemColours& system);

}  // namespace hv::ui
