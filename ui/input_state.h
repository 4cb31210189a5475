#pragma once

// Hover, press and keyboard focus of the settings window's controls, and what a click, Tab or
// Enter turns into. Ids are ControlId values or -1.

#include "ui/layout.h"

namespace hv::ui {

struct InputState {
    int hover_id = no_control;
    int pressed_id = no_control;
    int focus_id = no_control;
    bool focus_visible = false;  // the focus ring shows only during keyboard navigation
    bool test_box_focused = false;

    // The mouse is over `id`; true when that changes what is drawn.
    bool hover(int id);
    // The mouse left the window; true when something was hovered.
    bool leave();

    void press(int id);
    // The button came up over `id`: the control to act on, or -1 when press and release were not
    // on the same control (dragging off a control cancels it).
    int release(int id);

    // Tab or Shift+Tab: the stop taken, TestBox meaning the EDIT takes the keyboard focus.
    int move_focus(const ControlRects& rects, bool backwards);
    // The focus lands on `target` as Tab lands there (TestBox: the EDIT takes it).
    void focus_on(int target);

    // Enter or Space: the focused control to act on, or -1.
    int focused_action() const { return focus_id; }

    void test_box_focus_changed(bool focused);

    void reset() { *this = InputState{}; }
};

}  // namespace hv::ui
