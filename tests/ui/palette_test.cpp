/*
 * Checks the colours that choose_palette builds from a high-contrast flag and a set of system
 * colours. Each table pairs a description with a lambda that reads one field out of a Palette, or
 * that field blended over its ground, so the tests can loop over every row. With the flag off, the
 * palette must not depend on the system set, and its control states must differ enough. Text and
 * control marks must meet WCAG 2 contrast in the own scheme and in two Windows themes. With the
 * flag on, every part must equal the system colour of its role or no_colour. Translucent parts are
 * resolved with on before any ratio is taken.
 */
#include "ui/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace hv::ui {
namespace {

// Windows' own high-contrast themes, as GetSysColor reports them.
constexpr SystemColours white_on_black{0x000000, 0xFFFFFF, 0x1AEBFF, 0x000000, 0xFFFF00, 0x3FF23F};
constexpr SystemColours black_on_white{0xFFFFFF, 0x000000, 0x37006E, 0xFFFFFF, 0x00009F, 0x600000};
// A user's own set, with no colour shared between roles.
constexpr SystemColours own_choice{0x000040, 0xFFFF80, 0xC000C0, 0x80FF80, 0xFF8000, 0xA06040};

// Which system colour a part takes in high contrast.
enum class Role { Window, WindowText, Highlight, HighlightText, HotLight, GrayText, Nothing };

// Maps a role to the matching field of the system colours; Role::Nothing gives no_colour, the
// value expected of a part that high contrast does not paint.
Colour in(const SystemColours& s, Role role) {
    switch (role) {
        case Role::Window:
            return {s.window};
        case Role::WindowText:
            return {s.window_text};
        case Role::Highlight:
            return {s.highlight};
        case Role::HighlightText:
            return {s.highlight_text};
        case Role::HotLight:
            return {s.hot_light};
        case Role::GrayText:
            return {s.gray_text};
        case Role::Nothing:
            return no_colour;
    }
    // Reached only for a value outside the enumerators, since each enumerator returns inside the
    // switch.
    return no_colour;
}

// Renders a colour as its rgb in at least six hex digits and its opacity to three decimals, e.g.
// {0x1AEBFF, 1.0f} gives "#1AEBFF at 1.000". Comparing these strings treats opacities that print
// the same to three decimals as equal, and a failure prints both colours readably.
std::string shown(Colour c) {
    char text[32];
    std::snprintf(text, sizeof text, "#%06X at %.3f", c.rgb, static_cast<double>(c.opacity));
    return text;
}

// One drawn part of the window: a name for failure messages, a reader that pulls its colour out of
// a Palette, and the role whose system colour it must take in high contrast.
struct Part {
    const char* name;
    std::function<Colour(const Palette&)> colour;
    Role contrast;  // in high contrast
};

// Wraps a Palette field that holds a bare rgb (background, emblems, window border) as a Colour at
// full opacity, so those parts go through the same Colour-returning reader as every other row.
Colour opaque(std::uint32_t rgb) {
    return {rgb, 1.0f};
}

// Every drawn part, and which system colour it takes in high contrast.
// clang-format off
const Part parts[] = {
    {"background", [](const Palette& p) { return opaque(p.background); }, Role::Window},
    {"grid lines", [](const Palette& p) { return p.grid; }, Role::Nothing},
    {"title bar and footer", [](const Palette& p) { return p.band; }, Role::Nothing},
    {"line under the title bar", [](const Palette& p) { return p.band_rule; }, Role::WindowText},
    {"card fill", [](const Palette& p) { return p.card_fill; }, Role::Nothing},
    {"card border", [](const Palette& p) { return p.card_border; }, Role::WindowText},
    {"corner brackets", [](const Palette& p) { return p.bracket; }, Role::WindowText},
    {"line beside the card title", [](const Palette& p) { return p.title_rule; }, Role::WindowText},
    {"separators", [](const Palette& p) { return p.separator; }, Role::WindowText},
    {"labels and titles", [](const Palette& p) { return p.text; }, Role::WindowText},
    {"headings and hints", [](const Palette& p) { return p.secondary_text; }, Role::WindowText},
    {"logo", [](const Palette& p) { return p.logo; }, Role::WindowText},
    {"logo letter", [](const Palette& p) { return p.logo_letter; }, Role::Window},
    {"option at rest: fill", [](const Palette& p) { return p.option_rest.fill; }, Role::Nothing},
    {"option at rest: border", [](const Palette& p) { return p.option_rest.border; }, Role::WindowText},
    {"option at rest: text", [](const Palette& p) { return p.option_rest.text; }, Role::WindowText},
    {"option at rest: example", [](const Palette& p) { return p.option_rest.example; }, Role::WindowText},
    {"option at rest: hollow diamond", [](const Palette& p) { return p.option_rest.mark; }, Role::WindowText},
    {"hovered option: fill", [](const Palette& p) { return p.option_hover.fill; }, Role::Nothing},
    {"hovered option: border", [](const Palette& p) { return p.option_hover.border; }, Role::Highlight},
    {"hovered option: text", [](const Palette& p) { return p.option_hover.text; }, Role::WindowText},
    {"hovered option: hollow diamond", [](const Palette& p) { return p.option_hover.mark; }, Role::WindowText},
    {"chosen option: fill", [](const Palette& p) { return p.option_chosen.fill; }, Role::Highlight},
    {"chosen option: border", [](const Palette& p) { return p.option_chosen.border; }, Role::WindowText},
    {"chosen option: text", [](const Palette& p) { return p.option_chosen.text; }, Role::HighlightText},
    {"chosen option: example", [](const Palette& p) { return p.option_chosen.example; }, Role::HighlightText},
    {"chosen option: filled diamond", [](const Palette& p) { return p.option_chosen.mark; }, Role::HighlightText},
    {"chosen option: glow", [](const Palette& p) { return p.option_chosen_glow; }, Role::Nothing},
    {"switch on: glow", [](const Palette& p) { return p.switch_on.glow; }, Role::Nothing},
    {"switch on: track", [](const Palette& p) { return p.switch_on.track; }, Role::Highlight},
    {"switch on: border", [](const Palette& p) { return p.switch_on.border; }, Role::Highlight},
    {"switch on: knob", [](const Palette& p) { return p.switch_on.knob; }, Role::HighlightText},
    {"switch off: track", [](const Palette& p) { return p.switch_off.track; }, Role::Nothing},
    {"switch off: border", [](const Palette& p) { return p.switch_off.border; }, Role::WindowText},
    {"hovered switch off: border", [](const Palette& p) { return p.switch_off.border_hover; }, Role::Highlight},
    {"switch off: knob", [](const Palette& p) { return p.switch_off.knob; }, Role::WindowText},
    {"focus ring", [](const Palette& p) { return p.focus_ring; }, Role::WindowText},
    {"Record: border", [](const Palette& p) { return p.record_rest.border; }, Role::WindowText},
    {"Record: label", [](const Palette& p) { return p.record_rest.text; }, Role::WindowText},
    {"hovered Record: fill", [](const Palette& p) { return p.record_hover.fill; }, Role::Highlight},
    {"hovered Record: label", [](const Palette& p) { return p.record_hover.text; }, Role::HighlightText},
    {"Close: fill", [](const Palette& p) { return p.close_rest.fill; }, Role::WindowText},
    {"Close: label", [](const Palette& p) { return p.close_rest.text; }, Role::Window},
    {"hovered Close: fill", [](const Palette& p) { return p.close_hover.fill; }, Role::Highlight},
    {"hovered Close: label", [](const Palette& p) { return p.close_hover.text; }, Role::HighlightText},
    {"chip: fill", [](const Palette& p) { return p.chip_fill; }, Role::Nothing},
    {"chip: border", [](const Palette& p) { return p.chip_border; }, Role::WindowText},
    {"hovered chip: border", [](const Palette& p) { return p.chip_border_hover; }, Role::Highlight},
    {"chip: cross", [](const Palette& p) { return p.chip_cross; }, Role::WindowText},
    {"hovered chip: cross", [](const Palette& p) { return p.chip_cross_hover; }, Role::Highlight},
    {"key cap: fill", [](const Palette& p) { return p.key_cap_fill; }, Role::Nothing},
    {"key cap: border", [](const Palette& p) { return p.key_cap_border; }, Role::WindowText},
    {"key box: fill", [](const Palette& p) { return p.key_box.fill; }, Role::Window},
    {"key box: border", [](const Palette& p) { return p.key_box.border; }, Role::WindowText},
    {"key box while recording: border", [](const Palette& p) { return p.key_box.active_border; }, Role::Highlight},
    {"test box: fill", [](const Palette& p) { return p.test_box.fill; }, Role::Window},
    {"test box: border", [](const Palette& p) { return p.test_box.border; }, Role::WindowText},
    {"focused test box: border", [](const Palette& p) { return p.test_box.active_border; }, Role::Highlight},
    {"focused test box: glow", [](const Palette& p) { return p.test_box.active_glow; }, Role::Nothing},
    {"test box: typed text", [](const Palette& p) { return p.test_box_text; }, Role::WindowText},
    {"test box prompt", [](const Palette& p) { return p.prompt; }, Role::WindowText},
    {"emblem while typing is on", [](const Palette& p) { return opaque(p.emblem_on); }, Role::WindowText},
    {"emblem while typing is off", [](const Palette& p) { return opaque(p.emblem_off); }, Role::WindowText},
    {"notice icon", [](const Palette& p) { return p.notice_icon; }, Role::WindowText},
    {"notice text", [](const Palette& p) { return p.notice_text; }, Role::WindowText},
    {"warning", [](const Palette& p) { return p.warning; }, Role::WindowText},
    {"link", [](const Palette& p) { return p.link; }, Role::HotLight},
    {"link underline", [](const Palette& p) { return p.link_underline; }, Role::HotLight},
    {"hovered link underline", [](const Palette& p) { return p.link_underline_hover; }, Role::HotLight},
    {"caption glyphs", [](const Palette& p) { return p.caption_glyph; }, Role::WindowText},
    {"hovered caption glyph", [](const Palette& p) { return p.caption_glyph_hover; }, Role::HighlightText},
    {"hovered minimise button", [](const Palette& p) { return p.caption_hover_fill; }, Role::Highlight},
    {"hovered close glyph's button", [](const Palette& p) { return p.caption_close_hover_fill; }, Role::Highlight},
    {"maximise glyph, which cannot act", [](const Palette& p) { return p.unavailable; }, Role::GrayText},
    {"window border", [](const Palette& p) { return opaque(p.window_border); }, Role::WindowText},
};
// clang-format on

TEST(Palette, OwnSchemeWhileHighContrastIsOffWhateverTheSystemColours) {
    // The palette is built from white_on_black with the flag off, then must equal the ones built
    // from the other two sets, so no system colour reaches the own scheme.
    const Palette own = choose_palette(false, white_on_black);
    EXPECT_FALSE(own.high_contrast);
    EXPECT_TRUE(own.glows);
    EXPECT_TRUE(choose_palette(false, black_on_white) == own);
    EXPECT_TRUE(choose_palette(false, own_choice) == own);
}

// The contrast ratio of two opaque colours as WCAG 2 defines it, from 1 (the same) to 21.
double relative_luminance(std::uint32_t rgb) {
    // Takes the 8-bit channel at the given shift (16, 8 and 0 for red, green and blue, matching
    // the weights below) and scales it to 0..1. It then undoes the sRGB curve: a straight division
    // at or below 0.03928, a 2.4 power above.
    const auto channel = [rgb](int shift) {
        const double c = static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Weights the linear channels by how bright each looks to the eye; 0xFFFFFF gives 1 and
    // 0x000000 gives 0.
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

// Puts the lighter luminance on top, so the order of a and b does not matter; the 0.05 added to
// both keeps black finite. E.g. 0xFFFFFF against 0x000000 gives 1.05 / 0.05 = 21, and any colour
// against itself gives 1.
double contrast_ratio(std::uint32_t a, std::uint32_t b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the eye sees of a part painted on a surface: translucent parts blend into it.
std::uint32_t on(std::uint32_t surface, Colour part) {
    // A part with zero or negative opacity leaves the surface as it is; otherwise blend mixes the
    // part's rgb over the surface at its opacity, so every ratio below is taken between colours as
    // they appear.
    return part.opacity <= 0 ? surface : blend(surface, part.rgb, part.opacity);
}

// The surfaces parts are drawn on, each painted as the window paints it.
struct Surfaces {
    // The window background, already a bare rgb in the Palette and used as it is.
    std::uint32_t page;
    std::uint32_t band;  // the title bar and the footer
    // The card fill blended over the page background.
    std::uint32_t card;
};

// Band and card fill are each blended onto the page background alone, never onto one another.
Surfaces surfaces_of(const Palette& p) {
    return {p.background, on(p.background, p.band), on(p.background, p.card_fill)};
}

// A colour against what it is drawn on, and the least contrast WCAG 2 asks of it: 4.5 for text,
// 3 for what a user must see to use a control (its marks, the focus ring, a switch's outline).
struct Legibility {
    const char* name;
    // Returns the colour as seen and the ground it is seen on, in that order, both already blended
    // so contrast_ratio can treat them as opaque.
    std::function<std::pair<std::uint32_t, std::uint32_t>(const Palette&)> colour_and_ground;
    double least_ratio;
};

// Blends the part over its ground and returns the result first and the ground second, the order
// the legibility test unpacks.
std::pair<std::uint32_t, std::uint32_t> drawn(std::uint32_t ground, Colour part) {
    return {on(ground, part), ground};
}

constexpr double text_ratio = 4.5;
constexpr double control_ratio = 3.0;

// Where a part sits on a fill of its own, the ground is built in layers: the fill is blended over
// the card, then the text or mark over that result.
const Legibility legibility[] = {
    {"labels on a card", [](const Palette& p) { return drawn(surfaces_of(p).card, p.text); },
     text_ratio},
    {"title on the title bar", [](const Palette& p) { return drawn(surfaces_of(p).band, p.text); },
     text_ratio},
    {"headings and hints",
     [](const Palette& p) { return drawn(surfaces_of(p).card, p.secondary_text); }, text_ratio},
    {"option at rest",
     [](const Palette& p) {
         // Example text is judged on the option fill as it looks over the card, not on the bare
         // card, since the fill itself goes through on and may be translucent.
         return drawn(on(surfaces_of(p).card, p.option_rest.fill), p.option_rest.example);
     },
     text_ratio},
    {"hovered option",
     [](const Palette& p) {
         return drawn(on(surfaces_of(p).card, p.option_hover.fill), p.option_hover.example);
     },
     text_ratio},
    {"chosen option",
     [](const Palette& p) {
         return drawn(on(surfaces_of(p).card, p.option_chosen.fill), p.option_chosen.example);
     },
     text_ratio},
    {"typed text in the test box",
     [](const Palette& p) {
         return drawn(on(surfaces_of(p).card, p.test_box.fill), p.test_box_text);
     },
     text_ratio},
    {"test box prompt", [](const Palette& p) { return drawn(surfaces_of(p).card, p.prompt); },
     text_ratio},
    {"notice", [](const Palette& p) { return drawn(surfaces_of(p).card, p.notice_text); },
     text_ratio},
    {"warning", [](const Palette& p) { return drawn(surfaces_of(p).card, p.warning); }, text_ratio},
    {"link", [](const Palette& p) { return drawn(surfaces_of(p).card, p.link); }, text_ratio},
    {"Record", [](const Palette& p) { return drawn(surfaces_of(p).card, p.record_rest.text); },
     text_ratio},
    {"hovered Record",
     [](const Palette& p) {
         return drawn(on(surfaces_of(p).card, p.record_hover.fill), p.record_hover.text);
     },
     text_ratio},
    {"Close",
     [](const Palette& p) {
         return drawn(on(surfaces_of(p).card, p.close_rest.fill), p.close_rest.text);
     },
     text_ratio},
    {"hovered Close",
     [](const Palette& p) {
         return drawn(on(surfaces_of(p).card, p.close_hover.fill), p.close_hover.text);
     },
     text_ratio},
    {"focus ring on the page", [](const Palette& p) { return drawn(p.background, p.focus_ring); },
     control_ratio},
    {"focus ring on a card",
     [](const Palette& p) { return drawn(surfaces_of(p).card, p.focus_ring); }, control_ratio},
    {"diamond of an option at rest",
     [](const Palette& p) {
         return drawn(on(surfaces_of(p).card, p.option_rest.fill), p.option_rest.mark);
     },
     control_ratio},
    {"diamond of the chosen option",
     [](const Palette& p) {
         return drawn(on(surfaces_of(p).card, p.option_chosen.fill), p.option_chosen.mark);
     },
     control_ratio},
    {"switch off: outline",
     [](const Palette& p) { return drawn(surfaces_of(p).card, p.switch_off.border); },
     control_ratio},
    {"switch off: knob",
     [](const Palette& p) {
         // Each knob is judged on its own track, itself blended over the card; off and on are
         // separate rows because their tracks differ.
         return drawn(on(surfaces_of(p).card, p.switch_off.track), p.switch_off.knob);
     },
     control_ratio},
    {"switch on: knob",
     [](const Palette& p) {
         return drawn(on(surfaces_of(p).card, p.switch_on.track), p.switch_on.knob);
     },
     control_ratio},
    {"chip's cross", [](const Palette& p) { return drawn(surfaces_of(p).card, p.chip_cross); },
     control_ratio},
    {"caption glyphs", [](const Palette& p) { return drawn(surfaces_of(p).band, p.caption_glyph); },
     control_ratio},
};

// Text and the marks of the controls stand out from what they are drawn on, in the window's own
// scheme and in Windows' high-contrast themes.
TEST(Palette, TextAndControlsStandOutFromWhatTheyAreDrawnOn) {
    // The own scheme with the flag off, and both Windows themes with high contrast on.
    const struct {
        const char* name;
        Palette palette;
    } palettes[] = {{"own scheme", choose_palette(false, own_choice)},
                    {"white on black", choose_palette(true, white_on_black)},
                    {"black on white", choose_palette(true, black_on_white)}};
    // Every row runs for every scheme, and EXPECT does not stop the loop, so one run lists every
    // part that falls short.
    for (const auto& scheme : palettes) {
        for (const Legibility& part : legibility) {
            const auto [colour, ground] = part.colour_and_ground(scheme.palette);
            // The message names the scheme and the part and prints both blended colours through
            // shown.
            EXPECT_GE(contrast_ratio(colour, ground), part.least_ratio)
                << scheme.name << ": " << part.name << " " << shown({colour}) << " on "
                << shown({ground});
        }
    }
}

// Two states of a control in the own scheme, each as drawn on its ground. A state shown by
// colour alone differs by 3:1 at least, as WCAG 2 asks of what a user must see; one that also
// changes a shape (the chosen option's heavier outline and filled diamond, the switch's knob at
// the other end) still differs visibly in colour.
struct StatePair {
    const char* name;
    // Returns the two states' colours, each blended on the surface the control sits on.
    std::function<std::pair<std::uint32_t, std::uint32_t>(const Palette&)> colours;
    // True when the state also changes a shape, which lowers the required ratio from control_ratio
    // to least_visible_ratio.
    bool also_by_shape;
};

// Used only for pairs marked also_by_shape; above 1, so identical colours still fail.
constexpr double least_visible_ratio = 1.2;

const StatePair state_pairs[] = {
    {"hovered option's outline against one at rest",
     [](const Palette& p) {
         const std::uint32_t card = surfaces_of(p).card;
         return std::pair{on(card, p.option_hover.border), on(card, p.option_rest.border)};
     },
     false},
    {"focused test box's outline against an unfocused one",
     [](const Palette& p) {
         const std::uint32_t card = surfaces_of(p).card;
         return std::pair{on(card, p.test_box.active_border), on(card, p.test_box.border)};
     },
     false},
    {"key box recording against at rest",
     [](const Palette& p) {
         const std::uint32_t card = surfaces_of(p).card;
         return std::pair{on(card, p.key_box.active_border), on(card, p.key_box.border)};
     },
     false},
    {"maximise glyph, which cannot act, against one that can",
     [](const Palette& p) {
         // Caption glyphs sit on the band, so both glyph colours are blended onto it rather than
         // onto a card.
         const std::uint32_t band = surfaces_of(p).band;
         return std::pair{on(band, p.unavailable), on(band, p.caption_glyph)};
     },
     false},
    {"chosen option's fill against a hovered one",
     [](const Palette& p) {
         const std::uint32_t card = surfaces_of(p).card;
         return std::pair{on(card, p.option_chosen.fill), on(card, p.option_hover.fill)};
     },
     true},
    {"switch on against off: track",
     [](const Palette& p) {
         const std::uint32_t card = surfaces_of(p).card;
         return std::pair{on(card, p.switch_on.track), on(card, p.switch_off.track)};
     },
     true},
    {"switch on against off: knob",
     [](const Palette& p) {
         const std::uint32_t card = surfaces_of(p).card;
         // Each knob is blended over its own track, which is blended over the card, so the knobs
         // are compared as they look in each state.
         return std::pair{on(on(card, p.switch_on.track), p.switch_on.knob),
                          on(on(card, p.switch_off.track), p.switch_off.knob)};
     },
     true},
};

TEST(Palette, StatesAreToldApartInTheOwnScheme) {
    // States are checked with high contrast off only.
    const Palette p = choose_palette(false, own_choice);
    for (const StatePair& pair : state_pairs) {
        const auto [first, second] = pair.colours(p);
        // Pairs backed by a shape change need least_visible_ratio (1.2); colour-only pairs need
        // control_ratio (3).
        EXPECT_GE(contrast_ratio(first, second),
                  pair.also_by_shape ? least_visible_ratio : control_ratio)
            << pair.name << ": " << shown({first}) << " against " << shown({second});
    }
    // What cannot act recedes: it stands out less than what can.
    const std::uint32_t band = surfaces_of(p).band;
    // The pair above only proves the two glyphs differ by 3:1; this checks the direction, that the
    // unavailable glyph is the one nearer to the band.
    EXPECT_LT(contrast_ratio(on(band, p.unavailable), band),
              contrast_ratio(on(band, p.caption_glyph), band));
    // The chosen fill passed against the hovered fill at the lower ratio on the grounds of a shape
    // change, so that shape change is checked here.
    EXPECT_GT(p.option_chosen.border_width, p.option_hover.border_width)
        << "the chosen option's outline is heavier than a hovered one's";
}

// Run for both Windows themes and for own_choice, whose six colours are all different, so a part
// reading the wrong role shows as a mismatch instead of matching by chance.
TEST(Palette, HighContrastDrawsEveryPartOpaqueInASystemColourOrNotAtAll) {
    const struct {
        const char* name;
        SystemColours system;
    } schemes[] = {{"white on black", white_on_black},
                   {"black on white", black_on_white},
                   {"the user's own colours", own_choice}};
    for (const auto& scheme : schemes) {
        const Palette p = choose_palette(true, scheme.system);
        EXPECT_TRUE(p.high_contrast) << scheme.name;
        EXPECT_FALSE(p.glows) << scheme.name << ": glows";
        // The emblem's circle opacity is a bare float rather than a Colour, so it is checked here
        // and not through parts.
        EXPECT_FLOAT_EQ(p.emblem_circle_opacity, 1) << scheme.name << ": the emblem's circle";
        for (const Part& part : parts) {
            // Compared through shown, so a part must match its role's rgb and opacity to three
            // decimals, and a Role::Nothing part must equal no_colour.
            EXPECT_EQ(shown(part.colour(p)), shown(in(scheme.system, part.contrast)))
                << scheme.name << ": " << part.name;
        }
    }
}

// Colour is not the only sign of what is chosen: in high contrast the chosen option's outline
// is heavier than one at rest, as it is in the own scheme.
TEST(Palette, ChosenOptionOutlineIsHeavierThanOneAtRest) {
    // Both flag values use own_choice; with the flag off the system set does not matter, as the
    // first test shows.
    for (bool high_contrast : {false, true}) {
        const Palette p = choose_palette(high_contrast, own_choice);
        // Strictly greater, so in either mode the chosen option keeps a sign that does not rest on
        // colour.
        EXPECT_GT(p.option_chosen.border_width, p.option_rest.border_width)
            << (high_contrast ? "high contrast" : "own scheme");
    }
}

}  // namespace
}  // namespace hv::ui
