#include "ui/palette.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace hv::ui {
namespace {

// Windows' own high-contrast themes, as GetSysColor reports them.
constexpr SystemColours white_on_black{0x000000, 0xFFFFFF, 0x1AEBFF, 0x000000, 0xFFFF00, 0x3FF23F};
constexpr SystemColours black_on_white{0xFFFFFF, 0x000000, 0x37006E, 0xFFFFFF, 0x00009F, 0x600000};
// A user's own set, with no colour shared between roles.
constexpr SystemColours own_choice{0x000040, 0xFFFF80, 0xC000C0, 0x80FF80, 0xFF8000, 0xA06040};

// Which system colour a part takes in high contrast.
enum class Role { Window, WindowText, Highlight, HighlightText, HotLight, GrayText, Nothing };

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
    return no_colour;
}

std::string shown(Colour c) {
    char text[32];
    std::snprintf(text, sizeof text, "#%06X at %.3f", c.rgb, static_cast<double>(c.opacity));
    return text;
}

struct Part {
    const char* name;
    std::function<Colour(const Palette&)> colour;
    Colour own;     // in the window's own scheme
    Role contrast;  // in high contrast
};

Colour opaque(std::uint32_t rgb) {
    return {rgb, 1.0f};
}

// Every drawn part: what it gets in the window's own dark scheme, and which system colour it
// takes in high contrast.
// clang-format off
const Part parts[] = {
    {"background", [](const Palette& p) { return opaque(p.background); }, {0x05080F}, Role::Window},
    {"grid lines", [](const Palette& p) { return p.grid; }, {0x8CC8FF, 0.045f}, Role::Nothing},
    {"title bar and footer", [](const Palette& p) { return p.band; }, {0xFFFFFF, 0.02f}, Role::Nothing},
    {"line under the title bar", [](const Palette& p) { return p.band_rule; }, {0x8CC8FF, 0.16f}, Role::WindowText},
    {"card fill", [](const Palette& p) { return p.card_fill; }, {0x78BEFF, 0.035f}, Role::Nothing},
    {"card border", [](const Palette& p) { return p.card_border; }, {0x8CC8FF, 0.16f}, Role::WindowText},
    {"corner brackets", [](const Palette& p) { return p.bracket; }, {0x3DE0F5}, Role::WindowText},
    {"line beside the card title", [](const Palette& p) { return p.title_rule; }, {0x8CC8FF, 0.18f}, Role::WindowText},
    {"separators", [](const Palette& p) { return p.separator; }, {0x8CC8FF, 0.14f}, Role::WindowText},
    {"labels and titles", [](const Palette& p) { return p.text; }, {0xE8F1FF}, Role::WindowText},
    {"headings and hints", [](const Palette& p) { return p.secondary_text; }, {0x9DB0CA}, Role::WindowText},
    {"logo", [](const Palette& p) { return p.logo; }, {0x3DE0F5}, Role::WindowText},
    {"logo letter", [](const Palette& p) { return p.logo_letter; }, {0x03131A}, Role::Window},
    {"option at rest: fill", [](const Palette& p) { return p.option_rest.fill; }, {0xFFFFFF, 0.03f}, Role::Nothing},
    {"option at rest: border", [](const Palette& p) { return p.option_rest.border; }, {0xA0D2FF, 0.28f}, Role::WindowText},
    {"option at rest: text", [](const Palette& p) { return p.option_rest.text; }, {0xB4C4DA}, Role::WindowText},
    {"option at rest: example", [](const Palette& p) { return p.option_rest.example; }, {0xB4C4DA, 0.9f}, Role::WindowText},
    {"option at rest: hollow diamond", [](const Palette& p) { return p.option_rest.mark; }, {0xB4C4DA}, Role::WindowText},
    {"hovered option: fill", [](const Palette& p) { return p.option_hover.fill; }, {0xFFFFFF, 0.03f}, Role::Nothing},
    {"hovered option: border", [](const Palette& p) { return p.option_hover.border; }, {0x3DE0F5}, Role::Highlight},
    {"hovered option: text", [](const Palette& p) { return p.option_hover.text; }, {0xE8F1FF}, Role::WindowText},
    {"hovered option: hollow diamond", [](const Palette& p) { return p.option_hover.mark; }, {0xE8F1FF}, Role::WindowText},
    {"chosen option: fill", [](const Palette& p) { return p.option_chosen.fill; }, {0x3DE0F5, 0.14f}, Role::Highlight},
    {"chosen option: border", [](const Palette& p) { return p.option_chosen.border; }, {0x3DE0F5}, Role::WindowText},
    {"chosen option: text", [](const Palette& p) { return p.option_chosen.text; }, {0xFFFFFF}, Role::HighlightText},
    {"chosen option: example", [](const Palette& p) { return p.option_chosen.example; }, {0xFFFFFF, 0.9f}, Role::HighlightText},
    {"chosen option: filled diamond", [](const Palette& p) { return p.option_chosen.mark; }, {0x3DE0F5}, Role::HighlightText},
    {"chosen option: glow", [](const Palette& p) { return p.option_chosen_glow; }, {0x3DE0F5, 0.14f}, Role::Nothing},
    {"switch on: glow", [](const Palette& p) { return p.switch_on.glow; }, {0x3DE0F5, 0.18f}, Role::Nothing},
    {"switch on: track", [](const Palette& p) { return p.switch_on.track; }, {0x3DE0F5, 0.22f}, Role::Highlight},
    {"switch on: border", [](const Palette& p) { return p.switch_on.border; }, {0x3DE0F5}, Role::Highlight},
    {"switch on: knob", [](const Palette& p) { return p.switch_on.knob; }, {0x3DE0F5}, Role::HighlightText},
    {"switch off: track", [](const Palette& p) { return p.switch_off.track; }, {0xFFFFFF, 0.04f}, Role::Nothing},
    {"switch off: border", [](const Palette& p) { return p.switch_off.border; }, {0xA0D2FF, 0.55f}, Role::WindowText},
    {"hovered switch off: border", [](const Palette& p) { return p.switch_off.border_hover; }, {0xA0D2FF, 0.85f}, Role::Highlight},
    {"switch off: knob", [](const Palette& p) { return p.switch_off.knob; }, {0x9DB0CA}, Role::WindowText},
    {"focus ring", [](const Palette& p) { return p.focus_ring; }, {0x3DE0F5}, Role::WindowText},
    {"Record: border", [](const Palette& p) { return p.record_rest.border; }, {0x3DE0F5}, Role::WindowText},
    {"Record: label", [](const Palette& p) { return p.record_rest.text; }, {0x3DE0F5}, Role::WindowText},
    {"hovered Record: fill", [](const Palette& p) { return p.record_hover.fill; }, {0x3DE0F5, 0.14f}, Role::Highlight},
    {"hovered Record: label", [](const Palette& p) { return p.record_hover.text; }, {0x3DE0F5}, Role::HighlightText},
    {"Close: fill", [](const Palette& p) { return p.close_rest.fill; }, {0x3DE0F5}, Role::WindowText},
    {"Close: label", [](const Palette& p) { return p.close_rest.text; }, {0x03131A}, Role::Window},
    {"hovered Close: fill", [](const Palette& p) { return p.close_hover.fill; }, {0x6BE8F8}, Role::Highlight},
    {"hovered Close: label", [](const Palette& p) { return p.close_hover.text; }, {0x03131A}, Role::HighlightText},
    {"chip: fill", [](const Palette& p) { return p.chip_fill; }, {0xFFFFFF, 0.05f}, Role::Nothing},
    {"chip: border", [](const Palette& p) { return p.chip_border; }, {0xA0D2FF, 0.4f}, Role::WindowText},
    {"hovered chip: border", [](const Palette& p) { return p.chip_border_hover; }, {0xFF6464, 0.9f}, Role::Highlight},
    {"chip: cross", [](const Palette& p) { return p.chip_cross; }, {0x9DB0CA}, Role::WindowText},
    {"hovered chip: cross", [](const Palette& p) { return p.chip_cross_hover; }, {0xFF6464}, Role::Highlight},
    {"key cap: fill", [](const Palette& p) { return p.key_cap_fill; }, {0xFFFFFF, 0.05f}, Role::Nothing},
    {"key cap: border", [](const Palette& p) { return p.key_cap_border; }, {0xA0D2FF, 0.4f}, Role::WindowText},
    {"key box: fill", [](const Palette& p) { return p.key_box.fill; }, {0x050911}, Role::Window},
    {"key box: border", [](const Palette& p) { return p.key_box.border; }, {0xA0D2FF, 0.28f}, Role::WindowText},
    {"key box while recording: border", [](const Palette& p) { return p.key_box.active_border; }, {0x3DE0F5}, Role::Highlight},
    {"test box: fill", [](const Palette& p) { return p.test_box.fill; }, {0x050911}, Role::Window},
    {"test box: border", [](const Palette& p) { return p.test_box.border; }, {0xA0D2FF, 0.3f}, Role::WindowText},
    {"focused test box: border", [](const Palette& p) { return p.test_box.active_border; }, {0x3DE0F5}, Role::Highlight},
    {"focused test box: glow", [](const Palette& p) { return p.test_box.active_glow; }, {0x3DE0F5, 0.2f}, Role::Nothing},
    {"test box: typed text", [](const Palette& p) { return p.test_box_text; }, {0xE8F1FF}, Role::WindowText},
    {"test box prompt", [](const Palette& p) { return p.prompt; }, {0x3DE0F5}, Role::WindowText},
    {"emblem while typing is on", [](const Palette& p) { return opaque(p.emblem_on); }, {0x3DE0F5}, Role::WindowText},
    {"emblem while typing is off", [](const Palette& p) { return opaque(p.emblem_off); }, {0xB7A8FF}, Role::WindowText},
    {"notice icon", [](const Palette& p) { return p.notice_icon; }, {0x3DE0F5}, Role::WindowText},
    {"notice text", [](const Palette& p) { return p.notice_text; }, {0xB4C4DA}, Role::WindowText},
    {"warning", [](const Palette& p) { return p.warning; }, {0xFFB84D}, Role::WindowText},
    {"link", [](const Palette& p) { return p.link; }, {0x3DE0F5}, Role::HotLight},
    {"link underline", [](const Palette& p) { return p.link_underline; }, {0x3DE0F5, 0.5f}, Role::HotLight},
    {"hovered link underline", [](const Palette& p) { return p.link_underline_hover; }, {0x3DE0F5}, Role::HotLight},
    {"caption glyphs", [](const Palette& p) { return p.caption_glyph; }, {0xB4C4DA}, Role::WindowText},
    {"hovered caption glyph", [](const Palette& p) { return p.caption_glyph_hover; }, {0xFFFFFF}, Role::HighlightText},
    {"hovered minimise button", [](const Palette& p) { return p.caption_hover_fill; }, {0xA0D2FF, 0.1f}, Role::Highlight},
    {"hovered close glyph's button", [](const Palette& p) { return p.caption_close_hover_fill; }, {0xFF6464, 0.22f}, Role::Highlight},
    {"maximise glyph, which cannot act", [](const Palette& p) { return p.unavailable; }, {0x4A5A70}, Role::GrayText},
    {"window border", [](const Palette& p) { return opaque(p.window_border); }, {0x253649}, Role::WindowText},
};
// clang-format on

TEST(Palette, OwnSchemeWhileHighContrastIsOffWhateverTheSystemColours) {
    for (const SystemColours& system : {white_on_black, black_on_white, own_choice}) {
        const Palette p = choose_palette(false, system);
        EXPECT_FALSE(p.high_contrast);
        EXPECT_TRUE(p.glows);
        EXPECT_FLOAT_EQ(p.emblem_circle_opacity, 0.35f);
        for (const Part& part : parts) {
            EXPECT_EQ(shown(part.colour(p)), shown(part.own)) << part.name;
        }
    }
}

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
        EXPECT_FLOAT_EQ(p.emblem_circle_opacity, 1) << scheme.name << ": the emblem's circle";
        for (const Part& part : parts) {
            EXPECT_EQ(shown(part.colour(p)), shown(in(scheme.system, part.contrast)))
                << scheme.name << ": " << part.name;
        }
    }
}

// Colour is not the only sign of what is chosen: in high contrast the chosen option's outline
// is heavier than one at rest, as it is in the own scheme.
TEST(Palette, ChosenOptionOutlineIsHeavierThanOneAtRest) {
    for (bool high_contrast : {false, true}) {
        const Palette p = choose_palette(high_contrast, own_choice);
        EXPECT_GT(p.option_chosen.border_width, p.option_rest.border_width)
            << (high_contrast ? "high contrast" : "own scheme");
    }
}

}  // namespace
}  // namespace hv::ui
