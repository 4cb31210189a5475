#pragma once

// The settings window's geometry in its fixed layout space of 960 x 836 units: the rectangles of
// its controls, where the excluded-app chips fall, hit testing, the Tab order and the window's
// size on a monitor. Plain arithmetic; text widths come from whoever can measure text.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hv::ui {

inline constexpr float layout_width = 960.0f;
inline constexpr float layout_height = 836.0f;

// Index into the control rectangles and action code of each control.
enum ControlId : int {
    TypingToggle = 0,
    MethodTelex = 1,
    MethodVni = 2,
    ToneClassic = 3,
    ToneModern = 4,
    AutoRestoreToggle = 5,
    SwitchCtrlShift = 6,
    SwitchAltZ = 7,
    SwitchAltShiftZ = 8,
    SwitchCustom = 9,
    RecordButton = 10,
    LanguageEnglish = 11,
    LanguageVietnamese = 12,
    LanguageJapanese = 13,
    StartAtSignInToggle = 14,
    FullscreenToggle = 15,
    TestBox = 16,
    ProfileLink = 17,
    CloseButton = 18,
    MinimizeButton = 19,
    MaximizeGlyph = 20,
    CloseGlyph = 21,
    ExcludedApp0 = 22,
    ExcludedApp5 = 27,
    AutocompleteToggle = 28,
};

inline constexpr int control_count = 29;
inline constexpr int max_chips = 6;
inline constexpr int no_control = -1;

// The control's name as ControlId spells it ("TypingToggle", "ExcludedApp3"), for logs and
// failure messages; "none" for no_control.
std::string control_name(int id);

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool empty() const { return !(right > left); }
    bool contains(float x, float y) const {
        return left <= x && x < right && top <= y && y < bottom;
    }
    Rect grown(float d) const { return {left - d, top - d, right + d, bottom + d}; }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    float center_x() const { return (left + right) / 2; }
    float center_y() const { return (top + bottom) / 2; }
    bool operator==(const Rect&) const = default;
};

using ControlRects = std::array<Rect, control_count>;

// A font as the window names it: family, size in layout units, DirectWrite weight.
struct FontSpec {
    std::u16string_view family;
    float size;
    int weight;
};

inline constexpr std::u16string_view label_family = u"Bahnschrift";
inline constexpr std::u16string_view mono_family = u"Cascadia Mono";

inline constexpr FontSpec record_button_font{label_family, 14, 500};
inline constexpr FontSpec chip_font{mono_family, 12, 400};
inline constexpr FontSpec author_font{label_family, 13, 400};
inline constexpr FontSpec close_button_font{label_family, 15, 600};

// The profile link's text, the same in every language.
inline constexpr std::u16string_view profile_link_label = u"LinkedIn";

// Width of a text on one line, trailing blanks included; 0 when it cannot be measured.
using MeasureText = std::function<float(std::u16string_view, const FontSpec&)>;

// The texts whose widths shape the layout, in the current interface language.
struct LayoutTexts {
    std::u16string record_label;  // "Record…" or, while recording, "Cancel"
    std::u16string author_line;   // "Author:", a blank, the author's name and " · "
    std::u16string close_label;   // "Close"
    std::vector<std::u16string> excluded_apps;
};

// The rectangles that never move: everything except the record button, the link, the Close
// button and the chips, which stay empty here.
ControlRects fixed_control_rects();

ControlRects compute_layout(const LayoutTexts& texts, const MeasureText& measure);

// The chips shown (non-empty rectangles 22..27 from the first) and the "+N" that follows them.
int shown_chip_count(const ControlRects& rects);
// "+N" for the apps without a chip, or empty when every app has one.
std::u16string hidden_count_text(const ControlRects& rects, std::size_t app_count);
// Left edge of the "+N" count: 8 after the last chip shown, or after x 52 when none fits.
float hidden_count_left(const ControlRects& rects);

// The key box between the custom choice and the record button.
Rect key_box_rect(const ControlRects& rects);

// First control, by increasing id, whose rectangle holds the point (layout units); the test box
// and the inactive maximise glyph never answer. -1 when none.
int hit_test(const ControlRects& rects, float x, float y);

// The title bar left of the caption buttons drags the window.
bool in_drag_area(float x, float y);

inline constexpr std::array<int, 26> tab_order = {
    TypingToggle,        MethodTelex,       MethodVni,          ToneClassic,
    ToneModern,          AutoRestoreToggle, SwitchCtrlShift,    SwitchAltZ,
    SwitchAltShiftZ,     SwitchCustom,      RecordButton,       ExcludedApp0,
    ExcludedApp0 + 1,    ExcludedApp0 + 2,  ExcludedApp0 + 3,   ExcludedApp0 + 4,
    ExcludedApp5,        LanguageEnglish,   LanguageVietnamese, LanguageJapanese,
    StartAtSignInToggle, FullscreenToggle,  AutocompleteToggle, TestBox,
    ProfileLink,         CloseButton,
};

// The control that Tab (or Shift+Tab) moves to from `current` (-1 for none), skipping absent
// chips. The test box is a stop of its own.
int next_focus(const ControlRects& rects, int current, bool backwards);

// Device pixels per layout unit on a monitor of this DPI and work area: the DPI's own scale,
// shrunk so the window stays 32 pixels inside the work area, never enlarged.
float scale_for_work_area(unsigned dpi, int work_width, int work_height);

// Rounds half away from zero, as the window's pixel sizes need.
int round_pixels(float v);

// Shapes laid on the device's pixel grid. A renderer that does not antialias (Wine's Direct2D, a
// target in aliased mode) draws a pixel only where the shape covers the pixel's centre, and a
// border of one unit is thinner than a pixel at a scale below 1: lying between two centres, it
// is not drawn at all. Edges on pixel boundaries and strokes of whole pixels are drawn whole by
// every renderer, and sharp where Windows antialiases. Positions are in layout units, measured
// from a point that falls on a pixel boundary.

// The pixel boundary nearest to `v` at this scale, in layout units.
float snapped_to_pixel(float v, float scale);
// Every edge on its nearest pixel boundary.
Rect snapped_to_pixels(const Rect& r, float scale);
// A stroke `width` units wide made a whole number of pixels, at least one, in layout units.
float whole_pixel_width(float width, float scale);
// The middle of a straight line of a whole-pixel `width` (units), moved so the line covers
// whole pixels across its width.
float snapped_line_middle(float middle, float width, float scale);

// One disc of a glow built from discs of one solid colour laid one inside the other.
struct GlowStep {
    float radius;
    float opacity;
};
// Discs, the outermost first, whose stacked opacity falls evenly from `centre_opacity` at the
// centre to nothing at `radius`.
std::vector<GlowStep> glow_steps(float radius, float centre_opacity);

struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelBox&) const = default;
};

// The window's size at this scale, centred in the work area (integer division).
PixelBox window_box(float scale, int work_left, int work_top, int work_width, int work_height);

// The test box EDIT in client pixels and the character height of its font (negative, as
// fonts take it).
struct TestBoxPlacement {
    PixelBox box;
    int font_height = 0;
};
TestBoxPlacement test_box_placement(float scale);

}  // namespace hv::ui
