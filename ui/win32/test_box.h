#pragma once

// The test box: the one native control on the custom-drawn page, a plain EDIT where the user
// tries the current settings. It is a real EDIT so that the keystroke pipeline treats it as it
// treats any application's field; the page draws only its frame and prompt around it. The
// settings window owns one and hands it what concerns it: placement at the window's scale, its
// colours, the keyboard focus across deactivation, and the keys the EDIT must not keep.

#include <windows.h>

#include <cstdint>
#include <optional>

#include "win32/owned_handles.h"

namespace hv::ui {

// What a key pressed in the box means for the window.
enum class TestBoxKey {
    Own,           // typed into the box
    NextStop,      // Tab: the focus moves on along the page
    PreviousStop,  // Shift+Tab
    CloseWindow,   // Escape
};

class TestBoxEdit {
  public:
    // Makes the EDIT as a child of `parent`, placed for `scale` (device pixels per layout unit).
    void create(HWND parent, float scale);
    // Places it and sizes its font for the window's scale.
    void place(float scale);
    // Its parent was destroyed, and the EDIT with it: forgets it, its font and its focus. The
    // brush stays for the next opening.
    void destroyed();

    HWND handle() const { return edit_; }

    // The EDIT's text and background (0xRRGGBB) from now on, redrawn at once.
    void set_colours(std::uint32_t text, std::uint32_t background);
    // WM_CTLCOLOREDIT: sets the colours on the EDIT's device context and gives the brush.
    HBRUSH colour(HDC dc) const;

    // The window goes inactive; the focus is still where the user left it.
    void remember_focus();
    // The window is active again: gives the focus back to the box if it had it. True when it did,
    // since the default activation would give it to the window and take the caret out of the box.
    bool take_focus_back();
    // The window's WM_COMMAND: whether the box gained or lost the keyboard focus, nothing when the
    // message is about something else.
    std::optional<bool> focus_change(WPARAM wparam, LPARAM lparam) const;

    // For the main loop before translation: what a key pressed in the box means. Tab and Escape
    // would otherwise reach the EDIT, which has no use for them, instead of the window.
    TestBoxKey key(const MSG& message) const;

  private:
    HWND edit_ = nullptr;
    OwnedFont font_;
    OwnedBrush brush_;  // in the background colour
    COLORREF text_colour_ = RGB(0xE8, 0xF1, 0xFF);
    COLORREF background_ = RGB(0x05, 0x09, 0x11);
    bool had_focus_ = false;  // when the window was last deactivated
};

}  // namespace hv::ui
