#pragma once

// The settings window's device-independent drawing resources: the Direct2D and DirectWrite
// factories, the dotted stroke, the installed font families and the text formats. Made once and
// kept for the process, so a window opened again, or a render target rebuilt, finds them ready.

#include <d2d1.h>
#include <dwrite.h>

#include <string_view>
#include <vector>

#include "ui/font_choice.h"
#include "ui/layout.h"

namespace hv::ui {

// Creates the factories if they are missing; false when the system libraries cannot be loaded
// or either factory cannot be made.
bool ensure_factories();

ID2D1Factory* d2d_factory();
IDWriteFactory* dwrite_factory();

// Round caps and joins, dashes of 1 and 4.67 stroke widths; null if it cannot be made.
ID2D1StrokeStyle* dotted_stroke();

// The installed families that draw `text`, designed in `designed`, stretch by stretch
// (choose_font_runs): the designed family where the system has it and it draws the text, else
// others that do. Decided once per text; never empty.
const std::vector<FontRun>& font_runs(std::u16string_view designed, std::u16string_view text);

// Gives each stretch of `text`, which starts at `at` in the layout, its family from font_runs.
// Every layout of a text needs it: a format holds one family only.
void set_font_runs(IDWriteTextLayout* layout, std::u16string_view designed,
                   std::u16string_view text, UINT32 at = 0);

// The cached format of a font for `text`, in the family of its first stretch, with Japanese
// text in the Japanese locale; null when DirectWrite refuses it.
IDWriteTextFormat* text_format(const FontSpec& font, std::u16string_view text);

// Width of a text on one unwrapped line, trailing blanks included; 0 when it cannot be laid out.
float measure_text(std::u16string_view text, const FontSpec& font);

}  // namespace hv::ui
