#pragma once

// The settings window's composite controls, drawn from the control rectangles and the hover and
// focus state. Each draws in layout units with the painter's brush.

#include <string_view>

#include "ui/input_state.h"
#include "ui/layout.h"
#include "ui/ui_text.h"
#include "ui/win32/painter.h"

namespace hv::ui {

// What the controls read besides their own arguments.
struct ControlLook {
    const ControlRects& rects;
    const InputState& input;
    bool hovered(int id) const { return input.hover_id == id; }
};

void draw_card(const Painter& p, const Rect& r);
// A row heading in capitals: the label of a text id, letter-spaced, in the dim colour.
void draw_heading(const Painter& p, TextId text_id, float x, float y, float width);
void draw_focus_ring(const Painter& p, const ControlLook& look, int id, float radius);

void draw_choice_button(const Painter& p, const ControlLook& look, int id, std::u16string_view text,
                        bool selected, const FontSpec& font);
void draw_choice_card(const Painter& p, const ControlLook& look, int id, std::u16string_view title,
                      std::u16string_view example, bool selected);
// A label with a pill switch at the right; a secondary label follows the main one in monospace.
void draw_toggle_row(const Painter& p, const ControlLook& look, int id, std::u16string_view label,
                     bool on, float size, std::u16string_view secondary = {});

void draw_record_button(const Painter& p, const ControlLook& look, std::u16string_view label);
void draw_chip(const Painter& p, const ControlLook& look, int id, std::u16string_view name);
void draw_key_cap(const Painter& p, const Rect& r, std::u16string_view name);
void draw_test_box_frame(const Painter& p, const ControlLook& look);
// The tray icon's preview, still part: a glow, a ring and the letter.
void draw_emblem(const Painter& p, const Rect& square, std::uint32_t accent,
                 std::u16string_view letter);
// Its moving part, drawn over the still one: the dotted ring turned by `degrees` and the four
// ticks that lie across it. Neither touches the still part, so the order between them does not
// show.
void draw_emblem_ring(const Painter& p, const Rect& square, std::uint32_t accent, float degrees);
void draw_notice_icon(const Painter& p, bool warning);
void draw_link(const Painter& p, const ControlLook& look);
void draw_close_button(const Painter& p, const ControlLook& look, std::u16string_view label);
void draw_caption_buttons(const Painter& p, const ControlLook& look);

}  // namespace hv::ui
