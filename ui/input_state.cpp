/*
 * Tracks which control is hovered, pressed and focused, by ControlId. A click counts only when
 * press and release land on the same control. Tab asks next_focus for the next stop, starting from
 * TestBox while the test box holds the keyboard, since focus_id is cleared then.
 */
#include "ui/input_state.h"

namespace hv::ui {

bool InputState::hover(int id) {
    // Same id as before: nothing to redraw.
    if (id == hover_id) {
        return false;
    }
    hover_id = id;
    return true;
}

bool InputState::leave() {
    return hover(no_control);
}

void InputState::press(int id) {
    pressed_id = id;
    focus_visible = false;
}

int InputState::release(int id) {
    // pressed_id is cleared before the comparison, so a second release with no press between
    // returns -1.
    const int pressed = pressed_id;
    pressed_id = no_control;
    if (id == no_control || id != pressed) {
        return no_control;
    }
    // The window is going away or minimising: a focus mark there would only linger.
    if (id != CloseButton && id != MinimizeButton && id != CloseGlyph) {
        focus_id = id;
    }
    return id;
}

int InputState::move_focus(const ControlRects& rects, bool backwards) {
    const int current = test_box_focused ? static_cast<int>(TestBox) : focus_id;
    const int target = next_focus(rects, current, backwards);
    focus_on(target);
    return target;
}

void InputState::focus_on(int target) {
    focus_visible = true;
    focus_id = target == TestBox ? no_control : target;
}

void InputState::test_box_focus_changed(bool focused) {
    test_box_focused = focused;
    if (focused) {
        focus_id = no_control;
    }
}

}  // namespace hv::ui
