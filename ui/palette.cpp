/*
 * Fills a Palette for one of two schemes: the window's own dark scheme, built from the palette
 * namespace's named colours with opacities of its own, or a high-contrast one made of nothing but
 * the six system colours passed in. choose_palette only picks between them by the flag; neither
 * scheme reads any other state, so the same input always yields the same palette.
 */
#include "ui/palette.h"

namespace hv::ui {

namespace {

Palette own_scheme() {
    using namespace palette;
    Palette p{};
    p.high_contrast = false;
    p.glows = true;
    p.background = background;
    p.grid = {line, 0.045f};
    p.band = {white, 0.02f};
    p.band_rule = {line, 0.16f};
    p.card_fill = {card, card_opacity};
    p.card_border = {line, 0.16f};
    p.bracket = {accent};
    p.title_rule = {line, 0.18f};
    p.separator = {line, 0.14f};
    p.text = {text};
    p.secondary_text = {dim_text};
    p.logo = {accent};
    p.logo_letter = {on_accent};
    // At rest an option has a faint fill and a 1-unit border at 28% of the border colour; hover
    // swaps that border for the accent, and chosen doubles it to 2 and tints the fill.
    p.option_rest = {{white, 0.03f}, {border, 0.28f},     1,
                     {option_text},  {option_text, 0.9f}, {option_text}};
    p.option_hover = {{white, 0.03f}, {accent}, 1, {text}, {text, 0.9f}, {text}};
    p.option_chosen = {{accent, 0.14f}, {accent}, 2, {white}, {white, 0.9f}, {accent}};
    p.option_chosen_glow = {accent, 0.14f};
    // In field order glow, track, border, border hover, knob: on is accent throughout, off has no
    // glow and a dim knob.
    p.switch_on = {{accent, 0.18f}, {accent, 0.22f}, {accent}, {accent}, {accent}};
    p.switch_off = {no_colour, {white, 0.04f}, {border, 0.55f}, {border, 0.85f}, {dim_text}};
    p.focus_ring = {accent};
    p.record_rest = {no_colour, {accent}, {accent}};
    p.record_hover = {{accent, 0.14f}, {accent}, {accent}};
    p.close_rest = {{accent}, no_colour, {on_accent}};
    // The inner close_hover is the palette namespace's colour, found through the using-directive,
    // not this field.
    p.close_hover = {{close_hover}, no_colour, {on_accent}};
    p.chip_fill = {white, 0.05f};
    p.chip_border = {border, 0.4f};
    p.chip_border_hover = {removal, 0.9f};
    p.chip_cross = {dim_text};
    p.chip_cross_hover = {removal};
    p.key_cap_fill = {white, 0.05f};
    p.key_cap_border = {border, 0.4f};
    // The key box has no active glow, while the test box glows in the accent at 20%.
    p.key_box = {{field}, {border, 0.28f}, {accent}, no_colour};
    p.test_box = {{field}, {border, 0.3f}, {accent}, {accent, 0.2f}};
    p.test_box_text = {text};
    p.prompt = {accent};
    p.emblem_on = accent;
    p.emblem_off = accent_off;
    p.emblem_circle_opacity = 0.35f;
    p.notice_icon = {accent};
    p.notice_text = {option_text};
    p.warning = {warning};
    p.link = {accent};
    p.link_underline = {accent, 0.5f};
    p.link_underline_hover = {accent};
    p.caption_glyph = {option_text};
    p.caption_glyph_hover = {white};
    p.caption_hover_fill = {border, 0.1f};
    p.caption_close_hover_fill = {removal, 0.22f};
    p.unavailable = {inactive};
    // A plain 0xRRGGBB like background, so the frame carries no opacity.
    p.window_border = 0x253649;
    return p;
}

// Every part in one of the user's colours at full opacity, or not drawn. Lines and outlines take
// the window text's colour, what is chosen or pointed at the highlight's; the chosen option
// keeps an outline in the text colour too, so it stands out even where the highlight is close
// to the window's colour.
Palette system_scheme(const SystemColours& s) {
    const Colour window{s.window};
    const Colour ink{s.window_text};
    const Colour highlight{s.highlight};
    const Colour on_highlight{s.highlight_text};
    Palette p{};
    p.high_contrast = true;
    p.glows = false;
    p.background = s.window;
    // Decorations that no system colour stands for are not drawn at all.
    p.grid = no_colour;
    p.band = no_colour;
    p.band_rule = ink;
    p.card_fill = no_colour;
    p.card_border = ink;
    p.bracket = ink;
    p.title_rule = ink;
    p.separator = ink;
    p.text = ink;
    p.secondary_text = ink;
    p.logo = ink;
    p.logo_letter = window;
    p.option_rest = {no_colour, ink, 1, ink, ink, ink};
    // Hover widens the border to 2 in the highlight, so the state shows in width as well as
    // colour.
    p.option_hover = {no_colour, highlight, 2, ink, ink, ink};
    // Text, example and mark switch to on_highlight since they sit on the highlight fill; the
    // border stays ink.
    p.option_chosen = {highlight, ink, 2, on_highlight, on_highlight, on_highlight};
    p.option_chosen_glow = no_colour;
    p.switch_on = {no_colour, highlight, highlight, highlight, on_highlight};
    // Off is an ink outline and knob on no track; hover turns only the border to the highlight.
    p.switch_off = {no_colour, no_colour, ink, highlight, ink};
    p.focus_ring = ink;
    p.record_rest = {no_colour, ink, ink};
    p.record_hover = {highlight, highlight, on_highlight};
    p.close_rest = {ink, no_colour, window};
    p.close_hover = {highlight, no_colour, on_highlight};
    p.chip_fill = no_colour;
    p.chip_border = ink;
    p.chip_border_hover = highlight;
    p.chip_cross = ink;
    p.chip_cross_hover = highlight;
    p.key_cap_fill = no_colour;
    p.key_cap_border = ink;
    p.key_box = {window, ink, highlight, no_colour};
    p.test_box = {window, ink, highlight, no_colour};
    p.test_box_text = ink;
    p.prompt = ink;
    p.emblem_on = s.window_text;
    p.emblem_off = s.window_text;
    p.emblem_circle_opacity = 1;
    p.notice_icon = ink;
    p.notice_text = ink;
    p.warning = ink;
    // All three link colours are the system's hot-light colour, so a hovered link keeps the same
    // colours in high contrast.
    p.link = {s.hot_light};
    p.link_underline = {s.hot_light};
    p.link_underline_hover = {s.hot_light};
    p.caption_glyph = ink;
    p.caption_glyph_hover = on_highlight;
    p.caption_hover_fill = highlight;
    p.caption_close_hover_fill = highlight;
    p.unavailable = {s.gray_text};
    p.window_border = s.window_text;
    return p;
}

}  // namespace

Palette choose_palette(bool high_contrast, const SystemColours& system) {
    return high_contrast ? system_scheme(system) : own_scheme();
}

}  // namespace hv::ui
