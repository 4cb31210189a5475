#include "ui/layout.h"
#include "ui/colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace hv::ui {
namespace {

// Widths by text; anything not listed measures `fallback`.
struct FakeMeasure {
    std::map<std::u16string, float> widths;
    float fallback = 0;
    float operator()(std::u16string_view text, const FontSpec&) const {
        const auto it = widths.find(std::u16string(text));
        return it == widths.end() ? fallback : it->second;
    }
};

LayoutTexts english_texts(std::vector<std::u16string> apps = {}) {
    return {u"Record…", u"Author: Edrinvale · ", u"Close", std::move(apps)};
}

TEST(Layout, EveryControlHasItsOwnName) {
    EXPECT_EQ(control_name(TypingToggle), "TypingToggle");
    EXPECT_EQ(control_name(ExcludedApp0 + 3), "ExcludedApp3");
    EXPECT_EQ(control_name(AutocompleteToggle), "AutocompleteToggle");
    EXPECT_EQ(control_name(no_control), "none");
    EXPECT_EQ(control_name(control_count), "control 29");
    std::set<std::string> names;
    for (int id = 0; id < control_count; ++id) {
        EXPECT_FALSE(control_name(id).empty()) << id;
        EXPECT_TRUE(names.insert(control_name(id)).second) << control_name(id);
    }
}

// Where each control stands is pinned by what finds it there: the hit tests below and the
// window's Wine test, which clicks and reads pixels at layout positions.
TEST(Layout, FixedControlsStayOnThePageAndTheSwitchButtonsShareTheirRowEqually) {
    const ControlRects r = fixed_control_rects();
    const Rect page{0, 0, layout_width, layout_height};
    for (int id = 0; id < control_count; ++id) {
        if (r[id].empty()) {
            continue;
        }
        EXPECT_GE(r[id].left, page.left) << control_name(id);
        EXPECT_GE(r[id].top, page.top) << control_name(id);
        EXPECT_LE(r[id].right, page.right) << control_name(id);
        EXPECT_LE(r[id].bottom, page.bottom) << control_name(id);
    }

    // Three buttons of one size, 8 apart, spanning the card's width as the typing toggle does.
    const Rect& typing = r[TypingToggle];
    const Rect& ctrl_shift = r[SwitchCtrlShift];
    const Rect& alt_z = r[SwitchAltZ];
    const Rect& alt_shift_z = r[SwitchAltShiftZ];
    EXPECT_FLOAT_EQ(ctrl_shift.left, typing.left);
    EXPECT_FLOAT_EQ(alt_shift_z.right, typing.right);
    EXPECT_FLOAT_EQ(alt_z.left - ctrl_shift.right, 8);
    EXPECT_FLOAT_EQ(alt_shift_z.left - alt_z.right, 8);
    for (const Rect* button : {&alt_z, &alt_shift_z}) {
        EXPECT_NEAR(button->width(), ctrl_shift.width(), 1e-4);
        EXPECT_EQ(button->top, ctrl_shift.top);
        EXPECT_EQ(button->bottom, ctrl_shift.bottom);
    }

    // The caption buttons sit side by side in the page's top right corner.
    EXPECT_EQ(r[CloseGlyph].right, layout_width);
    EXPECT_EQ(r[CloseGlyph].top, 0);
    EXPECT_EQ(r[MaximizeGlyph].right, r[CloseGlyph].left);
    EXPECT_EQ(r[MinimizeButton].right, r[MaximizeGlyph].left);

    // The EDIT lies inside the frame the page draws for the test box.
    const PixelBox edit = test_box_placement(1.0f).box;
    EXPECT_TRUE(r[TestBox].contains(static_cast<float>(edit.left), static_cast<float>(edit.top)));
    EXPECT_LE(static_cast<float>(edit.left + edit.width), r[TestBox].right);
    EXPECT_LE(static_cast<float>(edit.top + edit.height), r[TestBox].bottom);

    // Chips come only with the excluded apps.
    for (int chip = ExcludedApp0; chip <= ExcludedApp5; ++chip) {
        EXPECT_TRUE(r[chip].empty()) << control_name(chip);
    }
}

TEST(Layout, NoTwoControlsOverlap) {
    FakeMeasure m;
    m.fallback = 60;
    const ControlRects r = compute_layout(english_texts({u"a", u"b"}), m);
    for (int a = 0; a < control_count; ++a) {
        for (int b = a + 1; b < control_count; ++b) {
            if (r[a].empty() || r[b].empty()) {
                continue;
            }
            const bool apart = r[a].right <= r[b].left || r[b].right <= r[a].left ||
                               r[a].bottom <= r[b].top || r[b].bottom <= r[a].top;
            EXPECT_TRUE(apart) << control_name(a) << " and " << control_name(b);
        }
    }
}

TEST(Layout, ButtonsAndLinkFollowTheirMeasuredTexts) {
    struct Case {
        float record, author, close;
        Rect record_rect, link_rect, close_rect;
    };
    const Case cases[] = {
        // A short record label keeps the button's minimum width of 96.
        {40, 100, 50, {390, 604, 486, 648}, {128, 794, 178, 814}, {802, 780, 932, 828}},
        {100, 150, 70, {350, 604, 486, 648}, {178, 794, 228, 814}, {782, 780, 932, 828}},
        // Nothing measurable (no font): the fixed parts still give usable rectangles.
        {0, 0, 0, {390, 604, 486, 648}, {28, 794, 78, 814}, {852, 780, 932, 828}},
    };
    for (const Case& c : cases) {
        const LayoutTexts t = english_texts();
        const FakeMeasure m{{{t.record_label, c.record},
                             {t.author_line, c.author},
                             {u"LinkedIn", 50},
                             {t.close_label, c.close}}};
        const ControlRects r = compute_layout(t, m);
        EXPECT_EQ(r[RecordButton], c.record_rect) << c.record;
        EXPECT_EQ(r[ProfileLink], c.link_rect) << c.author;
        EXPECT_EQ(r[CloseButton], c.close_rect) << c.close;
        EXPECT_EQ(key_box_rect(r), (Rect{172, 604, c.record_rect.left - 8, 648}));
    }
}

TEST(Layout, ChipsStopBeforeX446AndTheRestAreCounted) {
    struct Case {
        const char* what;
        std::vector<std::u16string> apps;
        float name_width;
        int shown;
        float count_left;
        std::u16string count;
    };
    const std::vector<std::u16string> twenty(20, u"x.exe");
    const Case cases[] = {
        {"none", {}, 60, 0, 60, u""},
        // Chips of 100: 52..152, 160..260, 268..368; a fourth would end at 476.
        {"seven of 100", {u"a", u"b", u"c", u"d", u"e", u"f", u"g"}, 60, 3, 376, u"+4"},
        // Chips of 50 reach 392 after six; the seventh is never a chip.
        {"seven of 50", {u"a", u"b", u"c", u"d", u"e", u"f", u"g"}, 10, 6, 400, u"+1"},
        {"twenty of 50", twenty, 10, 6, 400, u"+14"},
        {"one too long", {u"a-very-long-application-name.exe"}, 400, 0, 60, u"+1"},
        // 52 + 394 = 446 exactly still fits.
        {"one ending at 446", {u"a"}, 354, 1, 454, u""},
    };
    for (const Case& c : cases) {
        FakeMeasure m;
        m.fallback = c.name_width;
        const ControlRects r = compute_layout(english_texts(c.apps), m);
        EXPECT_EQ(shown_chip_count(r), c.shown) << c.what;
        EXPECT_FLOAT_EQ(hidden_count_left(r), c.count_left) << c.what;
        EXPECT_EQ(hidden_count_text(r, c.apps.size()), c.count) << c.what;
        for (int i = 0; i < max_chips; ++i) {
            const Rect& chip = r[ExcludedApp0 + i];
            EXPECT_EQ(chip.empty(), i >= c.shown) << c.what << " chip " << i;
            if (!chip.empty()) {
                EXPECT_LE(chip.right, 446) << c.what;
                EXPECT_EQ(chip.top, 698);
                EXPECT_EQ(chip.bottom, 724);
                EXPECT_FLOAT_EQ(chip.width(), c.name_width + 40);
            }
        }
    }
}

TEST(Layout, ChipsAreMeasuredInTheirOwnFontAndEachWidth) {
    FakeMeasure m{{{u"code.exe", 30}, {u"notepad.exe", 70}}};
    const ControlRects r = compute_layout(english_texts({u"code.exe", u"notepad.exe"}), m);
    EXPECT_EQ(r[ExcludedApp0], (Rect{52, 698, 122, 724}));
    EXPECT_EQ(r[ExcludedApp0 + 1], (Rect{130, 698, 240, 724}));
}

class HitTest : public ::testing::Test {
  protected:
    HitTest() {
        FakeMeasure m;
        m.fallback = 60;
        rects = compute_layout(english_texts({u"a.exe"}), m);
    }
    ControlRects rects;
};

TEST_F(HitTest, FindsTheControlUnderThePoint) {
    struct Case {
        float x, y;
        int id;
    };
    const Case cases[] = {
        {300, 260, MethodTelex},
        {382, 245, MethodVni},   // left and top edges belong to the
                                 // control
        {486, 260, no_control},  // the right edge does not
        {378, 260, no_control},  // the gap between two buttons
        {600, 580, no_control},  // the test box is the EDIT's own
        {890, 20, no_control},   // the inactive maximise glyph
        {822, 0, MinimizeButton},
        {959, 51, CloseGlyph},
        {60, 700, ExcludedApp0},
        {300, 700, no_control},  // where an absent chip would be
        {0, 0, no_control},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(control_name(hit_test(rects, c.x, c.y)), control_name(c.id)) << c.x << "," << c.y;
    }
}

TEST(DragArea, IsTheTitleBarLeftOfTheCaptionButtons) {
    EXPECT_TRUE(in_drag_area(0, 0));
    EXPECT_TRUE(in_drag_area(821, 51));
    EXPECT_FALSE(in_drag_area(822, 10));
    EXPECT_FALSE(in_drag_area(400, 52));
}

TEST(NextFocus, FollowsTheTabOrderAndSkipsAbsentChips) {
    FakeMeasure m;
    m.fallback = 60;
    const ControlRects none = compute_layout(english_texts(), m);
    const ControlRects two = compute_layout(english_texts({u"a", u"b"}), m);
    struct Case {
        const ControlRects* rects;
        int from;
        bool backwards;
        int to;
    };
    const Case cases[] = {
        {&none, no_control, false, TypingToggle},
        {&none, no_control, true, CloseButton},
        {&none, CloseButton, false, TypingToggle},
        {&none, TypingToggle, true, CloseButton},
        {&none, RecordButton, false, LanguageEnglish},
        {&none, LanguageEnglish, true, RecordButton},
        {&two, RecordButton, false, ExcludedApp0},
        {&two, ExcludedApp0 + 1, false, LanguageEnglish},
        {&two, LanguageEnglish, true, ExcludedApp0 + 1},
        {&none, FullscreenToggle, false, AutocompleteToggle},
        {&none, AutocompleteToggle, false, TestBox},
        {&none, TestBox, false, ProfileLink},
        {&none, TestBox, true, AutocompleteToggle},
        // A control outside the order (a caption button) counts as no position.
        {&none, MinimizeButton, false, TypingToggle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(control_name(next_focus(*c.rects, c.from, c.backwards)), control_name(c.to))
            << control_name(c.from) << (c.backwards ? " back" : " forward");
    }
}

TEST(Scale, FollowsTheMonitorDpiAndFitsTheWorkArea) {
    // 144 DPI with room to spare: the full 150 %.
    EXPECT_FLOAT_EQ(scale_for_work_area(144, 1472, 1286), 1.5f);
    EXPECT_EQ(window_box(1.5f, 0, 0, 1472, 1286), (PixelBox{16, 16, 1440, 1254}));
    EXPECT_FLOAT_EQ(scale_for_work_area(144, 2560, 1400), 1.5f);

    // A small screen at 96 DPI shrinks the window to fit with 32 pixels to spare.
    const float small = scale_for_work_area(96, 1366, 728);
    EXPECT_NEAR(small, 696.0f / 836.0f, 1e-6);
    EXPECT_EQ(window_box(small, 0, 0, 1366, 728), (PixelBox{283, 16, 799, 696}));

    // Never enlarged beyond the DPI's size on a big screen.
    EXPECT_FLOAT_EQ(scale_for_work_area(96, 3840, 2100), 1.0f);
}

TEST(Scale, WindowIsCentredInAWorkAreaThatDoesNotStartAtZero) {
    EXPECT_EQ(window_box(1.0f, 1920, 40, 1600, 1000), (PixelBox{1920 + 320, 40 + 82, 960, 836}));
}

TEST(Scale, RoundsHalfAwayFromZero) {
    EXPECT_EQ(round_pixels(0.5f), 1);
    EXPECT_EQ(round_pixels(1.49f), 1);
    EXPECT_EQ(round_pixels(-0.5f), -1);
}

// Scales users meet: 1366 x 768 and 1280 x 800 at 100 % (the window shrunk to its work area),
// 100 %, 1920 x 1080 at 125 % (shrunk), 125 %, 150 %, 175 %, 200 %.
constexpr float user_scales[] = {696.0f / 836, 768.0f / 836, 1.0f,  968.0f / 836,
                                 1.25f,        1.5f,         1.75f, 2.0f};

// Device pixels as a renderer that does not antialias fills them (Direct3D's rasterizer, which
// Wine's Direct2D draws with): a pixel is drawn when the shape covers its centre. The number of
// pixel centres in the band [from, to) of device pixels.
int centres_covered(float from, float to) {
    const int first = static_cast<int>(std::ceil(from - 0.5f));
    const int last = static_cast<int>(std::ceil(to - 0.5f)) - 1;
    return std::max(0, last - first + 1);
}

TEST(PixelGrid, AOneUnitBorderOnAFractionalEdgeCanMissEveryPixelCentre) {
    // VNI's right border at 1280 x 800: from 445.55 to 446.47 pixels, between two centres.
    const float s = 768.0f / 836;
    EXPECT_EQ(centres_covered(485 * s, 486 * s), 0);
    const Rect vni = snapped_to_pixels({382, 245, 486, 289}, s);
    EXPECT_FLOAT_EQ(vni.left * s, 351);
    EXPECT_FLOAT_EQ(vni.top * s, 225);
    EXPECT_FLOAT_EQ(vni.right * s, 446);
    EXPECT_FLOAT_EQ(vni.bottom * s, 265);
}

TEST(PixelGrid, StrokesAreWholePixelsAndAtLeastOne) {
    const struct {
        float width;
        float scale;
        float pixels;
    } cases[] = {
        {1, 696.0f / 836, 1}, {1, 1, 1},    {1, 1.25f, 1}, {1, 1.5f, 2}, {1, 1.75f, 2},
        {2, 768.0f / 836, 2}, {2, 0.4f, 1}, {4, 1.15f, 5}, {1.5f, 1, 2}, {0.5f, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(whole_pixel_width(c.width, c.scale) * c.scale, c.pixels)
            << c.width << " units at scale " << c.scale;
    }
}

TEST(PixelGrid, EdgesMoveLessThanHalfAPixelAndAlikeUnderAWholePixelShift) {
    for (float s : user_scales) {
        for (float v : {0.0f, 52.0f, 110.5f, 199.333f, 382.0f, 486.0f, 836.0f, 960.0f}) {
            const float snapped = snapped_to_pixel(v, s) * s;
            EXPECT_FLOAT_EQ(snapped, std::round(snapped)) << v << " at scale " << s;
            EXPECT_LE(std::abs(snapped - v * s), 0.5f) << v << " at scale " << s;
            // A frame of the ring is drawn shifted by whole pixels and must snap alike.
            EXPECT_FLOAT_EQ(snapped_to_pixel(v + 7 / s, s) * s, snapped + 7) << v;
        }
    }
}

TEST(PixelGrid, EverySideOfEveryControlCoversPixelsAtEveryScale) {
    FakeMeasure measure{{}, 57.3f};
    const ControlRects rects =
        compute_layout(english_texts({u"notepad.exe", u"code.exe"}), measure);
    for (float s : user_scales) {
        const float w = whole_pixel_width(1, s) * s;
        for (int id = 0; id < control_count; ++id) {
            if (rects[id].empty()) {
                continue;
            }
            const Rect r = snapped_to_pixels(rects[id], s);
            const struct {
                const char* side;
                float from;
                float to;
            } sides[] = {{"left", r.left * s, r.left * s + w},
                         {"top", r.top * s, r.top * s + w},
                         {"right", r.right * s - w, r.right * s},
                         {"bottom", r.bottom * s - w, r.bottom * s}};
            for (const auto& side : sides) {
                EXPECT_GE(centres_covered(side.from, side.to), 1)
                    << control_name(id) << " " << side.side << " at scale " << s;
            }
        }
    }
}

TEST(PixelGrid, ALineOfWholePixelsCoversThemAcross) {
    for (float s : user_scales) {
        for (float width : {1.0f, 2.0f}) {
            const float w = whole_pixel_width(width, s);
            for (float middle : {51.5f, 110.5f, 218.5f, 500.5f, 772.5f}) {
                const float m = snapped_line_middle(middle, w, s);
                EXPECT_EQ(centres_covered((m - w / 2) * s, (m + w / 2) * s),
                          static_cast<int>(std::lround(w * s)))
                    << "line at " << middle << " at scale " << s;
            }
        }
    }
}

// The opacity that the stacked discs give at a distance from the centre.
float stacked_opacity(const std::vector<GlowStep>& steps, float distance) {
    float clear = 1;
    for (const GlowStep& step : steps) {
        if (distance < step.radius) {
            clear *= 1 - step.opacity;
        }
    }
    return 1 - clear;
}

TEST(Emblem, GlowFallsEvenlyFromTheCentreToNothingAtItsRadius) {
    const std::vector<GlowStep> steps = glow_steps(36, 0.22f);
    ASSERT_FALSE(steps.empty());
    EXPECT_FLOAT_EQ(steps.front().radius, 36);  // the outermost first, as they are drawn
    for (const GlowStep& step : steps) {
        EXPECT_GT(step.opacity, 0);
        EXPECT_LT(step.opacity, 0.22f);
    }
    for (float d : {0.5f, 5.0f, 12.0f, 18.0f, 24.0f, 30.0f, 35.0f}) {
        EXPECT_NEAR(stacked_opacity(steps, d), 0.22f * (1 - d / 36), 0.22f / 18) << d;
    }
    EXPECT_FLOAT_EQ(stacked_opacity(steps, 36.5f), 0);
}

TEST(Colour, BlendsChannelByChannelAndRounds) {
    EXPECT_EQ(blend(0x000000, 0xFFFFFF, 0.5f), 0x808080u);
    EXPECT_EQ(blend(0x05080F, 0x3DE0F5, 0.0f), 0x05080Fu);
    EXPECT_EQ(blend(0x05080F, 0x3DE0F5, 1.0f), 0x3DE0F5u);
    // The background glow's strongest colour: 9 % of the accent over the background.
    EXPECT_EQ(blend(0x05080F, 0x3DE0F5, 0.09f), 0x0A1B24u);
}

TEST(TestBoxPlacement, SitsInsideTheFrameAtEveryScale) {
    const TestBoxPlacement one = test_box_placement(1.0f);
    EXPECT_EQ(one.box, (PixelBox{592, 585, 310, 24}));
    EXPECT_EQ(one.font_height, -16);
    const TestBoxPlacement big = test_box_placement(1.5f);
    EXPECT_EQ(big.box, (PixelBox{888, 878, 465, 36}));
    EXPECT_EQ(big.font_height, -24);
}

}  // namespace
}  // namespace hv::ui
