#pragma once

// Everything the settings window shows, from the live settings: the still page, painted afresh
// whenever something on it changes, and the emblem's turning ring drawn over it.

#include <string>

#include "ui/layout.h"
#include "ui/page_state.h"
#include "ui/win32/painter.h"

namespace hv::ui {

// The author's credit in the footer; the profile link follows it.
std::u16string author_line();

// Everything but the moving parts.
void paint_page(const Painter& p, const PageState& page);

// Where the moving parts are drawn, in layout units.
Rect moving_area();
// The emblem's dotted ring at this angle, and what lies over it.
void paint_moving_parts(const Painter& p, const PageState& page, float emblem_degrees);

}  // namespace hv::ui
