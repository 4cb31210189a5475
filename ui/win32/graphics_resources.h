#pragma once

// The settings window's device-independent drawing resources: the Direct2D and DirectWrite
// factories, the dotted stroke, the installed font families and the text formats. Made once and
// kept for the process, so a window opened again, or a render target rebuilt, finds them ready.

#include <d2d1.h>
#include <dwrite.h>

#include <string_view>

#include "ui/layout.h"

namespace hv::ui {

// Creates the factories if they are missing; false when the system libraries cannot be loaded
// or either factory cannot be made.
bool ensure_factories();

ID2D1Factory* d2d_factory();
IDWriteFactory* dwrite_factory();

// Round caps and joins, dashes of 1 and 4.67 stroke widths; null if it cannot be made.
ID2D1StrokeStyle* dotted_stroke();

// The installed family that draws the texts designed in `designed`: that family where the
// system has it, else a fallback of the same kind (choose_font_family). Decided once.
std::u16string_view font_family(std::u16string_view designed);

// The cached format of a font, in the family that font_family gives; null when DirectWrite
// refuses it.
IDWriteTextFormat* text_format(const FontSpec& font);

// Width of a text on one unwrapped line, trailing blanks included; 0 when it cannot be laid out.
float measure_text(std::u16string_view text, const FontSpec& font);

}  // namespace hv::ui
