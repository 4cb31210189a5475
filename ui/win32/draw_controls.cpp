/*
 * Paints the settings window's self-drawn controls onto a Painter, one function per kind of
 * control. Each function takes its control's rectangle and its hover and focus state from
 * ControlLook by id, and takes every colour from the painter's palette, so none of them keeps any
 * state between frames. Option frames, toggle tracks and focus rings are all built from rounded
 * fills and strokes on rectangles grown outward. Most interactive controls end with
 * draw_focus_ring, so the ring is painted over the control it marks.
 */
#include "ui/win32/draw_controls.h"

#include <windows.h>

#include <string>

#include "ui/win32/graphics_resources.h"
#include "ui/win32/system_libraries.h"
#include "ui/ui_text.h"
#include "win32/wide_text.h"

namespace hv::ui {

namespace {

// Capitals by the user's own locale, so Vietnamese keeps its marks; the label as it is when the
// system cannot convert it.
std::u16string upper_case(const std::u16string& text) {
    // Passing the length explicitly means the text needs no terminator and none is counted; the
    // first call, with no buffer and size 0, only asks how long the result will be, since casing
    // can change the length.
    const wchar_t* in = as_wide(text);
    const int length = static_cast<int>(text.size());
    const DWORD flags = LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING;
    const int n =
        LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, in, length, nullptr, 0, nullptr, nullptr, 0);
    if (n <= 0) {
        return text;
    }
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    // Any count other than the size just obtained counts as failure, and the label is returned
    // unchanged rather than half converted.
    if (LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, in, length, out.data(), n, nullptr, nullptr,
                      0) != n) {
        return text;
    }
    return from_wide(out);
}

// The frame shared by choice buttons and choice cards; the colours of what goes in it.
const OptionColours& draw_option_frame(const Painter& p, const ControlLook& look, int id,
                                       bool selected) {
    const Palette& colours = p.colours();
    const Rect& r = look.rects[id];
    // Selection wins over hover: a selected option under the pointer keeps the chosen colours.
    const OptionColours& o = selected           ? colours.option_chosen
                             : look.hovered(id) ? colours.option_hover
                                                : colours.option_rest;
    if (selected) {
        // The glow ring sits 2 units outside the frame with radius 6, which is the frame's 4 plus
        // 2, so its corners stay concentric with the frame's.
        p.stroke_rounded(r.grown(2), 6, colours.option_chosen_glow, 4);
    }
    p.fill_rounded(r, 4, o.fill);
    p.stroke_rounded(r, 4, o.border, o.border_width);
    return o;
}

}  // namespace

void draw_card(const Painter& p, const Rect& r) {
    const Palette& colours = p.colours();
    p.fill_rounded(r, 6, colours.card_fill);
    p.stroke_rounded(r, 6, colours.card_border, 1);
    p.draw_corner_bracket(r.left + 1, r.top, 1, 1, colours.bracket);
    p.draw_corner_bracket(r.right - 1, r.bottom, -1, -1, colours.bracket);
}

void draw_heading(const Painter& p, TextId text_id, float x, float y, float width) {
    TextStyle style;
    // Headings are always drawn in capitals, in the mono family at 12 units, inside a box 15 units
    // high.
    style.letter_spacing = 1.44f;
    p.draw_text(upper_case(ui_label(text_id)), {mono_family, 12, 400}, {x, y, x + width, y + 15},
                p.colours().secondary_text, style);
}

void draw_focus_ring(const Painter& p, const ControlLook& look, int id, float radius) {
    // The ring appears only while focus is shown and rests on this very control, so a pointer
    // click that moves focus draws no ring unless focus_visible says so.
    if (!look.input.focus_visible || look.input.focus_id != id) {
        return;
    }
    p.stroke_rounded(look.rects[id].grown(3), radius + 2, p.colours().focus_ring, 2);
}

void draw_choice_button(const Painter& p, const ControlLook& look, int id, std::u16string_view text,
                        bool selected, const FontSpec& font) {
    const OptionColours& o = draw_option_frame(p, look, id, selected);
    const Rect& r = look.rects[id];
    const float w = measure_text(text, font);
    // The diamond and the text are centred as one group 17 units wider than the text: with r from
    // 100 to 300 and w = 60, x0 = (400 − 77) / 2 = 161.5, so the diamond is at 165.5 and the text
    // starts at 178.5.
    const float x0 = (r.left + r.right - (w + 17)) / 2;
    p.draw_diamond(x0 + 4, r.center_y(), o.mark, selected);
    p.draw_text(text, font, {x0 + 17, r.top, x0 + 21 + w, r.bottom}, o.text);
    draw_focus_ring(p, look, id, 4);
}

void draw_choice_card(const Painter& p, const ControlLook& look, int id, std::u16string_view title,
                      std::u16string_view example, bool selected) {
    const OptionColours& o = draw_option_frame(p, look, id, selected);
    const Rect& r = look.rects[id];
    p.draw_diamond(r.left + 18, r.top + 21, o.mark, selected);
    p.draw_text(title, {label_family, 14, 600}, {r.left + 31, r.top + 11, r.right - 10, r.top + 31},
                o.text);
    p.draw_text(example, {mono_family, 13, 400},
                {r.left + 14, r.top + 35, r.right - 10, r.top + 53}, o.example);
    draw_focus_ring(p, look, id, 4);
}

void draw_toggle_row(const Painter& p, const ControlLook& look, int id, std::u16string_view label,
                     bool on, float size, std::u16string_view secondary) {
    const Rect& r = look.rects[id];
    const float cy = r.center_y();
    // The switch track is a pill 46 wide and 26 high, set against the right edge and centred
    // vertically.
    const Rect track{r.right - 46, cy - 13, r.right, cy + 13};

    // Label and secondary text share one layout so they wrap together; the space keeps them apart.
    std::u16string shown(label);
    if (!secondary.empty()) {
        shown += u' ';
        shown += secondary;
    }
    // The label stops 62 units short of the right edge, which leaves the 46-unit track plus a
    // 16-unit gap.
    const Rect label_rect{r.left, r.top, r.right - 62, r.bottom};
    TextStyle style;
    style.wrap = true;
    style.line_spacing = 1.4f * size;
    // When no layout can be made, the label is skipped but the switch is still drawn.
    if (auto layout = p.make_text_layout(shown, {label_family, size, 400}, label_rect.width(),
                                         label_rect.height(), style)) {
        if (!secondary.empty()) {
            // The range skips the label and its space: for the label "Sound" (5) and the secondary
            // "(F2)" (4), it starts at 6 and covers 4 characters.
            const DWRITE_TEXT_RANGE range{static_cast<UINT32>(label.size() + 1),
                                          static_cast<UINT32>(secondary.size())};
            set_font_runs(layout.Get(), mono_family, secondary, range.startPosition);
            layout->SetFontSize(12, range);
            layout->SetDrawingEffect(p.secondary_brush(p.colours().secondary_text), range);
        }
        p.draw_layout(layout.Get(), label_rect, p.colours().text);
    }

    const SwitchColours& s = on ? p.colours().switch_on : p.colours().switch_off;
    p.stroke_rounded(track.grown(3), 16, s.glow, 4);
    p.fill_rounded(track, 13, s.track);
    p.stroke_rounded(track, 13, look.hovered(id) ? s.border_hover : s.border, 1);
    // The knob's side says on or off without colour.
    p.fill_circle(track.left + (on ? 32 : 12), cy, 9, s.knob);
    draw_focus_ring(p, look, id, 6);
}

void draw_record_button(const Painter& p, const ControlLook& look, std::u16string_view label) {
    const Rect& r = look.rects[RecordButton];
    const ButtonColours& b =
        look.hovered(RecordButton) ? p.colours().record_hover : p.colours().record_rest;
    p.fill_rounded(r, 4, b.fill);
    p.stroke_rounded(r, 4, b.border, 1);
    p.draw_text(label, record_button_font, r, b.text, centred_text);
    draw_focus_ring(p, look, RecordButton, 4);
}

void draw_chip(const Painter& p, const ControlLook& look, int id, std::u16string_view name) {
    const Rect& r = look.rects[id];
    const Palette& colours = p.colours();
    const bool hovered = look.hovered(id);
    p.fill_rounded(r, 4, colours.chip_fill);
    p.stroke_rounded(r, 4, hovered ? colours.chip_border_hover : colours.chip_border, 1);
    // The name stops 24 units short of the right edge so that it never runs under the cross
    // centred 14 units in.
    p.draw_text(name, chip_font, {r.left + 10, r.top, r.right - 24, r.bottom}, colours.text);
    const float x = r.right - 14;
    const float cy = r.center_y();
    const Colour cross = hovered ? colours.chip_cross_hover : colours.chip_cross;
    // Two diagonals, each spanning 7 units across and down, cross at the centre to form the close
    // mark.
    p.draw_line(x - 3.5f, cy - 3.5f, x + 3.5f, cy + 3.5f, cross, 1.4f);
    p.draw_line(x + 3.5f, cy - 3.5f, x - 3.5f, cy + 3.5f, cross, 1.4f);
    draw_focus_ring(p, look, id, 4);
}

void draw_key_cap(const Painter& p, const Rect& r, std::u16string_view name) {
    const Palette& colours = p.colours();
    p.fill_rounded(r, 4, colours.key_cap_fill);
    p.stroke_rounded(r, 4, colours.key_cap_border, 1);
    // The 2-unit line along the bottom gives the cap a thicker lower edge; the text box ends 1
    // unit higher so the name centres above it.
    p.draw_line(r.left + 3, r.bottom - 1, r.right - 3, r.bottom - 1, colours.key_cap_border, 2);
    p.draw_text(name, {mono_family, 12, 400}, {r.left, r.top, r.right, r.bottom - 1}, colours.text,
                centred_text);
}

void draw_test_box_frame(const Painter& p, const ControlLook& look) {
    const Rect& r = look.rects[TestBox];
    const FieldColours& f = p.colours().test_box;
    // Focus comes from test_box_focused, not focus_id, because the box is a real EDIT that holds
    // the keyboard focus itself.
    const bool focused = look.input.test_box_focused;
    if (focused) {
        p.stroke_rounded(r.grown(3), 6, f.active_glow, 4);
    }
    p.fill_rounded(r, 4, f.fill);
    p.stroke_rounded(r, 4, focused ? f.active_border : f.border, 1);
}

void draw_emblem(const Painter& p, const Rect& square, std::uint32_t colour,
                 std::u16string_view letter) {
    const float cx = square.center_x();
    const float cy = square.center_y();
    // The glow is translucent, so the grid lines show through it: a radial gradient from the
    // accent at 0.22 to nothing at radius 36 would do, but Wine's renderer draws a gradient's
    // stops without their opacity (an opaque disc that hides the letter). Discs of the solid
    // brush at small opacities, one inside the other, build the same falloff on every renderer.
    if (p.colours().glows) {
        for (const GlowStep& step : glow_steps(36, 0.22f)) {
            p.fill_circle(cx, cy, step.radius, {colour, step.opacity});
        }
    }
    // The thin circle of radius 40 is drawn whether or not glows are on, so the emblem keeps its
    // outline either way.
    p.stroke_circle(cx, cy, 40, {colour, p.colours().emblem_circle_opacity}, 1);
    p.draw_text(letter, {mono_family, 50, 500}, square, {colour}, centred_text);
}

void draw_emblem_ring(const Painter& p, const Rect& square, std::uint32_t colour, float degrees) {
    ID2D1RenderTarget* target = p.target();
    const float cx = square.center_x();
    const float cy = square.center_y();
    // The current transform is saved so that the rotation about the centre can be composed in
    // front of it and put back afterwards.
    D2D1::Matrix3x2F base;
    target->GetTransform(&base);
    D2D1_MATRIX_3X2_F turn = D2D1::Matrix3x2F::Identity();
    system_libraries().make_rotate_matrix(degrees, D2D1::Point2F(cx, cy), &turn);
    // The rotation is applied first and the saved transform after it, so the ring turns about its
    // centre in page units whatever scaling the target already carries.
    target->SetTransform(*D2D1::Matrix3x2F::ReinterpretBaseType(&turn) * base);
    p.stroke_circle(cx, cy, 50, {colour}, 1.5f, dotted_stroke());
    target->SetTransform(base);

    // Only the dotted ring turns; these four ticks stay fixed at the top, right, bottom and left,
    // each running from 52 to 44 units out and crossing the ring at 50.
    p.draw_line(cx, cy - 52, cx, cy - 44, {colour}, 2);
    p.draw_line(cx + 52, cy, cx + 44, cy, {colour}, 2);
    p.draw_line(cx, cy + 52, cx, cy + 44, {colour}, 2);
    p.draw_line(cx - 52, cy, cx - 44, cy, {colour}, 2);
}

void draw_notice_icon(const Painter& p, bool warning_form) {
    // The icon is drawn at a fixed spot on the page rather than from a control rectangle.
    constexpr float x = 557;
    const Colour c = warning_form ? p.colours().warning : p.colours().notice_icon;
    p.stroke_circle(x, 676, 7.25f, c, 1.5f);
    // The warning form puts the bar above the dot, like an exclamation mark; the other form puts
    // the dot above the bar, like an i.
    if (warning_form) {
        p.draw_line(x, 672, x, 677, c, 1.5f);
        p.fill_circle(x, 679.8f, 0.9f, c);
    } else {
        p.fill_circle(x, 672.3f, 0.9f, c);
        p.draw_line(x, 675, x, 679.5f, c, 1.5f);
    }
}

void draw_link(const Painter& p, const ControlLook& look) {
    const Palette& colours = p.colours();
    const Rect& r = look.rects[ProfileLink];
    p.draw_text(profile_link_label, author_font, {r.left, r.top, r.right + 4, r.bottom},
                colours.link);
    // The underline sits 1.5 units above the bottom, and hovering changes only its colour, not the
    // text's.
    p.draw_line(r.left, r.bottom - 1.5f, r.right, r.bottom - 1.5f,
                look.hovered(ProfileLink) ? colours.link_underline_hover : colours.link_underline,
                1);
    draw_focus_ring(p, look, ProfileLink, 2);
}

void draw_close_button(const Painter& p, const ControlLook& look, std::u16string_view label) {
    const Rect& r = look.rects[CloseButton];
    const ButtonColours& b =
        look.hovered(CloseButton) ? p.colours().close_hover : p.colours().close_rest;
    p.fill_chamfered(r, 10, b.fill);
    p.draw_text(label, close_button_font, r, b.text, centred_text);
    draw_focus_ring(p, look, CloseButton, 2);
}

void draw_caption_buttons(const Painter& p, const ControlLook& look) {
    const Palette& colours = p.colours();
    for (int id : {MinimizeButton, MaximizeGlyph, CloseGlyph}) {
        const Rect& r = look.rects[id];
        const float cx = r.center_x();
        Colour glyph = colours.caption_glyph;
        // The maximize glyph never takes a hover fill or the hover glyph colour.
        if (look.hovered(id) && id != MaximizeGlyph) {
            const Colour fill =
                id == CloseGlyph ? colours.caption_close_hover_fill : colours.caption_hover_fill;
            // The hover fill stops 1 unit above the bottom of the button's rectangle.
            p.fill_rect({r.left, r.top, r.right, r.bottom - 1}, fill);
            glyph = colours.caption_glyph_hover;
        }
        if (id == MinimizeButton) {
            p.draw_line(cx - 5, 29, cx + 5, 29, glyph, 1.5f);
        } else if (id == MaximizeGlyph) {
            // The maximize square is stroked in the unavailable colour rather than the glyph
            // colour, so it always reads as disabled.
            p.target()->DrawRectangle(D2D1::RectF(cx - 4.5f, 21.5f, cx + 4.5f, 30.5f),
                                      p.brush(colours.unavailable), 1.5f);
        } else {
            p.draw_line(cx - 4.5f, 21.5f, cx + 4.5f, 30.5f, glyph, 1.5f);
            p.draw_line(cx + 4.5f, 21.5f, cx - 4.5f, 30.5f, glyph, 1.5f);
        }
    }
}

}  // namespace hv::ui
