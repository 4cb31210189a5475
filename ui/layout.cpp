/*
 * Builds the control rectangles in layout units: constants for those that never move, then the
 * record button, chips, profile link and Close button sized from measured text. The other helpers
 * read those rectangles back to count chips, form the "+N" text, hit-test a point and walk the Tab
 * order, which skips chips left empty. The rest maps layout units to device pixels: a scale fitted
 * to the work area, snapping to the pixel grid, the glow's disc opacities, and the window and test
 * box placement.
 */
#include "ui/layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace hv::ui {

namespace {

// The three switch-key buttons share 52..486 with gaps of 8.
constexpr float switch_width = (486.0f - 52.0f - 2 * 8.0f) / 3.0f;

constexpr float card_right = 486;
constexpr float chip_limit = 446;
constexpr float chip_top = 698;
constexpr float chip_bottom = 724;

// Indexed by ControlId value, so it must keep the enum's order; entries 23 to 26 are the chips the
// enum does not name.
constexpr std::array<std::string_view, control_count> control_names = {
    "TypingToggle",
    "MethodTelex",
    "MethodVni",
    "ToneClassic",
    "ToneModern",
    "AutoRestoreToggle",
    "SwitchCtrlShift",
    "SwitchAltZ",
    "SwitchAltShiftZ",
    "SwitchCustom",
    "RecordButton",
    "LanguageEnglish",
    "LanguageVietnamese",
    "LanguageJapanese",
    "StartAtSignInToggle",
    "FullscreenToggle",
    "TestBox",
    "ProfileLink",
    "CloseButton",
    "MinimizeButton",
    "MaximizeGlyph",
    "CloseGlyph",
    "ExcludedApp0",
    "ExcludedApp1",
    "ExcludedApp2",
    "ExcludedApp3",
    "ExcludedApp4",
    "ExcludedApp5",
    "AutocompleteToggle",
};

}  // namespace

std::string control_name(int id) {
    if (id == no_control) {
        return "none";
    }
    if (id < 0 || id >= control_count) {
        return "control " + std::to_string(id);
    }
    return std::string(control_names[static_cast<std::size_t>(id)]);
}

ControlRects fixed_control_rects() {
    ControlRects r{};
    r[TypingToggle] = {52, 148, 486, 192};
    r[MethodTelex] = {270, 245, 374, 289};
    r[MethodVni] = {382, 245, 486, 289};
    r[ToneClassic] = {52, 340, 264, 404};
    r[ToneModern] = {274, 340, 486, 404};
    r[AutoRestoreToggle] = {52, 430, 486, 474};
    r[SwitchCtrlShift] = {52, 552, 52 + switch_width, 596};
    // Each switch button is about 139.33 wide, (486 - 52 - 16) / 3; the third is given 486
    // outright so it meets the card edge.
    r[SwitchAltZ] = {52 + switch_width + 8, 552, 52 + 2 * switch_width + 8, 596};
    r[SwitchAltShiftZ] = {52 + 2 * switch_width + 16, 552, 486, 596};
    r[SwitchCustom] = {52, 604, 164, 648};
    r[LanguageEnglish] = {552, 285, 666, 329};
    r[LanguageVietnamese] = {674, 285, 788, 329};
    r[LanguageJapanese] = {796, 285, 910, 329};
    // The three toggles of the right column, 60 apart.
    r[StartAtSignInToggle] = {552, 346, 910, 390};
    r[FullscreenToggle] = {552, 406, 910, 450};
    r[AutocompleteToggle] = {552, 466, 910, 510};
    r[TestBox] = {552, 575, 910, 619};
    r[MinimizeButton] = {822, 0, 868, 52};
    r[MaximizeGlyph] = {868, 0, 914, 52};
    r[CloseGlyph] = {914, 0, 960, 52};
    return r;
}

ControlRects compute_layout(const LayoutTexts& texts, const MeasureText& measure) {
    ControlRects r = fixed_control_rects();

    const float record = measure(texts.record_label, record_button_font);
    // At least 96 wide, else the label plus 36, ending at the card's right edge: a label of 70
    // gives 380..486.
    r[RecordButton] = {card_right - std::max(96.0f, record + 36), 604, card_right, 648};

    float x = 52;
    // Only the first max_chips apps are tried, and the first chip that would pass 446 ends the
    // loop, so the chips laid out are always a leading run.
    const std::size_t chips = std::min<std::size_t>(texts.excluded_apps.size(), max_chips);
    for (std::size_t i = 0; i < chips; ++i) {
        // A chip of text 60 spans 52..152 and the next starts at 160.
        const float width = measure(texts.excluded_apps[i], chip_font) + 40;
        if (x + width > chip_limit) {
            break;
        }
        r[ExcludedApp0 + i] = {x, chip_top, x + width, chip_bottom};
        x += width + 8;
    }

    const float author = measure(texts.author_line, author_font);
    const float link = measure(profile_link_label, author_font);
    r[ProfileLink] = {28 + author, 794, 28 + author + link, 814};

    const float close = measure(texts.close_label, close_button_font);
    r[CloseButton] = {932 - 80 - close, 780, 932, 828};
    return r;
}

int shown_chip_count(const ControlRects& rects) {
    int n = 0;
    while (n < max_chips && !rects[ExcludedApp0 + n].empty()) {
        ++n;
    }
    return n;
}

std::u16string hidden_count_text(const ControlRects& rects, std::size_t app_count) {
    const auto shown = static_cast<std::size_t>(shown_chip_count(rects));
    if (app_count <= shown) {
        return {};
    }
    const std::string digits = std::to_string(app_count - shown);
    return u"+" + std::u16string(digits.begin(), digits.end());
}

float hidden_count_left(const ControlRects& rects) {
    const int shown = shown_chip_count(rects);
    const float x = shown == 0 ? 52 : rects[ExcludedApp0 + shown - 1].right;
    return x + 8;
}

Rect key_box_rect(const ControlRects& rects) {
    // Spans from 8 past the custom choice's right edge to 8 before the record button: a record
    // button at 380 gives 172..372.
    return {rects[SwitchCustom].right + 8, 604, rects[RecordButton].left - 8, 648};
}

int hit_test(const ControlRects& rects, float x, float y) {
    for (int id = 0; id < control_count; ++id) {
        if (id == TestBox || id == MaximizeGlyph) {
            continue;
        }
        // Rectangles are tried by increasing id, so where two overlap the lower id answers.
        if (rects[id].contains(x, y)) {
            return id;
        }
    }
    return no_control;
}

bool in_drag_area(float x, float y) {
    return 0 <= y && y < 52 && x < 822;
}

int next_focus(const ControlRects& rects, int current, bool backwards) {
    constexpr int n = static_cast<int>(tab_order.size());
    const auto found = std::find(tab_order.begin(), tab_order.end(), current);
    int index;
    if (found == tab_order.end()) {
        // Any id missing from the order, -1 included, starts at the first stop going forwards or
        // the last going backwards.
        index = backwards ? n - 1 : 0;
    } else {
        const int c = static_cast<int>(found - tab_order.begin());
        index = backwards ? (c + n - 1) % n : (c + 1) % n;
    }
    int candidate = tab_order[index];
    // Walks on past stops whose rectangle is empty, the absent chips; TestBox is taken whatever
    // its rectangle.
    for (int tried = 1; tried < n; ++tried) {
        if (candidate == TestBox || !rects[candidate].empty()) {
            return candidate;
        }
        index = backwards ? (index + n - 1) % n : (index + 1) % n;
        candidate = tab_order[index];
    }
    return candidate;
}

float scale_for_work_area(unsigned dpi, int work_width, int work_height) {
    const float s = static_cast<float>(dpi) / 96.0f;
    // Each dimension keeps 32 pixels of margin: at 144 DPI on a 1920 x 1080 area, s is 1.5 and fit
    // is min(1048 / 1254, 1888 / 1440) ≈ 0.836, giving about 1.25.
    const float fit = std::min((static_cast<float>(work_height) - 32) / (layout_height * s),
                               (static_cast<float>(work_width) - 32) / (layout_width * s));
    return fit < 1 ? s * fit : s;
}

std::vector<GlowStep> glow_steps(float radius, float centre_opacity) {
    // Disc k (1 to n) covers the rings 1 to k; ring k, from radius (k - 1) / n to k / n, should
    // show the falloff at its middle. Each disc adds what the discs outside it leave missing.
    constexpr int n = 18;
    const auto wanted = [&](int k) {
        return centre_opacity * (1 - (static_cast<float>(k) - 0.5f) / n);
    };
    std::vector<GlowStep> steps;
    float outside = 0;  // the stacked opacity of the discs drawn so far
    for (int k = n; k >= 1; --k) {
        // Stacking a disc of opacity o over the total t already drawn gives 1 - (1 - t)(1 - o);
        // this solves that for o so the new total is wanted(k).
        const float opacity = 1 - (1 - wanted(k)) / (1 - outside);
        steps.push_back({radius * static_cast<float>(k) / n, opacity});
        outside = wanted(k);
    }
    return steps;
}

int round_pixels(float v) {
    return static_cast<int>(std::lround(v));
}

float snapped_to_pixel(float v, float scale) {
    // Half a pixel always goes the same way, so a shape moved by whole pixels snaps alike.
    return std::floor(v * scale + 0.5f) / scale;
}

Rect snapped_to_pixels(const Rect& r, float scale) {
    return {snapped_to_pixel(r.left, scale), snapped_to_pixel(r.top, scale),
            snapped_to_pixel(r.right, scale), snapped_to_pixel(r.bottom, scale)};
}

float whole_pixel_width(float width, float scale) {
    // A 0.5-unit stroke at scale 1.5 is 0.75 px, rounded to 1 px and returned as 0.667 units;
    // anything thinner still gets one pixel.
    return std::max(1.0f, std::floor(width * scale + 0.5f)) / scale;
}

float snapped_line_middle(float middle, float width, float scale) {
    // Snaps the line's first edge rather than its middle, so an odd-pixel width does not leave the
    // edges halfway across pixels.
    return snapped_to_pixel(middle - width / 2, scale) + width / 2;
}

PixelBox window_box(float scale, int work_left, int work_top, int work_width, int work_height) {
    PixelBox b;
    b.width = round_pixels(layout_width * scale);
    b.height = round_pixels(layout_height * scale);
    b.left = work_left + (work_width - b.width) / 2;
    b.top = work_top + (work_height - b.height) / 2;
    return b;
}

TestBoxPlacement test_box_placement(float scale) {
    TestBoxPlacement p;
    p.box.left = round_pixels(592 * scale);
    p.box.top = round_pixels(585 * scale);
    // Width and height are rounded edges minus rounded origin, so the right and bottom land
    // exactly where 902 and 609 round to.
    p.box.width = round_pixels(902 * scale) - p.box.left;
    p.box.height = round_pixels(609 * scale) - p.box.top;
    p.font_height = -round_pixels(16 * scale);
    return p;
}

}  // namespace hv::ui
