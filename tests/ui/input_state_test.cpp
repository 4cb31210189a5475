/*
 * Checks InputState, the record of which control is pressed, focused and hovered, and whether the
 * focus is shown. The tests call press and release, Tab movement, focus from a reader, the test
 * box's focus reports and hover directly, then read its public fields. Tab movement needs the
 * page's control rectangles, which layout_with_chips builds with every text 20 units wide, so only
 * the number of excluded-app chips varies.
 */
#include "ui/input_state.h"

#include <gtest/gtest.h>

namespace hv::ui {
namespace {

// Names the chips app0.exe, app1.exe and so on, and measures every text at 20, so positions depend
// only on the chip count.
ControlRects layout_with_chips(int chips) {
    LayoutTexts t{u"Record…", u"Author: Edrinvale · ", u"Close", {}};
    for (int i = 0; i < chips; ++i) {
        t.excluded_apps.push_back(u"app" + std::u16string(1, char16_t(u'0' + i)) + u".exe");
    }
    return compute_layout(t, [](std::u16string_view, const FontSpec&) { return 20.0f; });
}

// A release acts only when it lands on the control that was pressed. Then it returns that control
// and moves the focus there. A mismatch returns no_control and leaves the focus as it was.
TEST(InputState, ActsOnlyWhenPressAndReleaseHitTheSameControl) {
    InputState s;
    s.press(MethodVni);
    EXPECT_EQ(s.release(MethodTelex), no_control);
    EXPECT_EQ(s.pressed_id, no_control);
    EXPECT_EQ(s.focus_id, no_control);

    s.press(MethodVni);
    EXPECT_EQ(s.release(MethodVni), MethodVni);
    EXPECT_EQ(s.focus_id, MethodVni);

    // Press and release on empty space: no action, the focus stays where it was.
    s.press(no_control);
    EXPECT_EQ(s.release(no_control), no_control);
    EXPECT_EQ(s.focus_id, MethodVni);
}

// A matching press and release on these returns the control as the action but keeps the focus
// where it was.
TEST(InputState, ClosingAndMinimisingDoNotTakeTheFocus) {
    for (int id : {CloseButton, MinimizeButton, CloseGlyph}) {
        InputState s;
        s.focus_id = TypingToggle;
        s.press(id);
        EXPECT_EQ(s.release(id), id);
        EXPECT_EQ(s.focus_id, TypingToggle) << control_name(id);
    }
}

// Tab from no focus lands on TypingToggle, first in the tab order, and shows the focus. Any press,
// even on empty space, hides it but keeps focus_id.
TEST(InputState, FocusRingShowsOnlyDuringKeyboardNavigation) {
    const ControlRects rects = layout_with_chips(0);
    InputState s;
    EXPECT_EQ(s.move_focus(rects, false), TypingToggle);
    EXPECT_TRUE(s.focus_visible);
    EXPECT_EQ(s.focus_id, TypingToggle);
    s.press(no_control);
    EXPECT_FALSE(s.focus_visible);
    EXPECT_EQ(s.focus_id, TypingToggle);
}

// Tabbing onto the test box returns TestBox but clears focus_id, since the EDIT holds the focus
// itself. The EDIT's focus is then reported through test_box_focus_changed. Tab from inside the
// box moves to ProfileLink, which keeps the focus after the EDIT reports losing it.
TEST(InputState, TabThroughTheTestBox) {
    const ControlRects rects = layout_with_chips(0);
    InputState s;
    s.focus_id = AutocompleteToggle;
    EXPECT_EQ(s.move_focus(rects, false), TestBox);
    EXPECT_EQ(s.focus_id, no_control);
    s.test_box_focus_changed(true);
    EXPECT_EQ(s.move_focus(rects, false), ProfileLink);
    s.test_box_focus_changed(false);
    EXPECT_EQ(s.focus_id, ProfileLink);

    // Clicking into the box takes the focus from a control; Shift+Tab leaves it backwards.
    s.test_box_focus_changed(true);
    EXPECT_EQ(s.focus_id, no_control);
    EXPECT_EQ(s.move_focus(rects, true), AutocompleteToggle);
}

// Focus given by a reader shows the focus as Tab does, and the next Tab continues from there.
// Focus given to the test box clears focus_id, as tabbing onto it does.
TEST(InputState, FocusGivenByAReaderLandsAsTabsAndTabGoesOnFromIt) {
    const ControlRects rects = layout_with_chips(0);
    InputState s;
    s.press(no_control);
    s.focus_on(SwitchAltZ);
    EXPECT_EQ(s.focus_id, SwitchAltZ);
    EXPECT_TRUE(s.focus_visible);
    EXPECT_EQ(s.move_focus(rects, false), SwitchAltShiftZ);

    s.focus_on(TestBox);
    EXPECT_EQ(s.focus_id, no_control);
}

TEST(InputState, TabGoesOnFromARemovedChip) {
    InputState s;
    s.focus_id = ExcludedApp0 + 1;
    EXPECT_EQ(s.focused_action(), ExcludedApp0 + 1);
    // The chip's app was removed: two chips are left, so the next one is the language.
    EXPECT_EQ(s.move_focus(layout_with_chips(2), false), LanguageEnglish);
    s.focus_id = ExcludedApp0 + 1;
    EXPECT_EQ(s.move_focus(layout_with_chips(3), false), ExcludedApp0 + 2);
}

// hover and leave return true only when hover_id actually changes. Leaving with nothing hovered
// reports nothing.
TEST(InputState, HoverReportsOnlyChanges) {
    InputState s;
    EXPECT_FALSE(s.leave());
    EXPECT_TRUE(s.hover(ToneClassic));
    EXPECT_FALSE(s.hover(ToneClassic));
    EXPECT_TRUE(s.leave());
    EXPECT_EQ(s.hover_id, no_control);
}

}  // namespace
}  // namespace hv::ui
