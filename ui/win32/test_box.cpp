/*
 * Runs the settings window's one native EDIT. create makes it and calls place, which sizes the box
 * and its font from test_box_placement at the given scale. set_colours keeps the colours and brush
 * that colour hands back for WM_CTLCOLOREDIT. remember_focus and take_focus_back carry the focus
 * across deactivation, while focus_change and key interpret the EDIT's messages. destroyed must
 * follow the parent's destruction so that no stale handle or font is kept.
 */
#include "ui/win32/test_box.h"

#include "ui/layout.h"
#include "ui/win32/colour_ref.h"

namespace hv::ui {

void TestBoxEdit::create(HWND parent, float scale) {
    // The brush survives closing, so only a first opening, or one still without a brush, makes it
    // here.
    if (!brush_) {
        brush_.reset(CreateSolidBrush(background_));
    }
    edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 10, 10,
                            parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    place(scale);
}

void TestBoxEdit::place(float scale) {
    const TestBoxPlacement p = test_box_placement(scale);
    MoveWindow(edit_, p.box.left, p.box.top, p.box.width, p.box.height, TRUE);
    OwnedFont font(CreateFontW(p.font_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                               DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Bahnschrift"));
    // A TRUE lParam makes the EDIT redraw with the new font at once.
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    // The old font goes only once the EDIT no longer uses it.
    font_ = std::move(font);
}

void TestBoxEdit::destroyed() {
    edit_ = nullptr;
    font_.reset();
    had_focus_ = false;
}

void TestBoxEdit::set_colours(std::uint32_t text, std::uint32_t background) {
    text_colour_ = to_colour_ref(text);
    // A new brush is made only when the background changes or none exists yet; a change of text
    // colour alone reuses the old one.
    if (to_colour_ref(background) != background_ || !brush_) {
        background_ = to_colour_ref(background);
        brush_.reset(CreateSolidBrush(background_));
    }
    if (edit_) {
        InvalidateRect(edit_, nullptr, TRUE);
    }
}

HBRUSH TestBoxEdit::colour(HDC dc) const {
    SetTextColor(dc, text_colour_);
    SetBkColor(dc, background_);
    return brush_.get();
}

void TestBoxEdit::remember_focus() {
    had_focus_ = edit_ && GetFocus() == edit_;
}

bool TestBoxEdit::take_focus_back() {
    if (!had_focus_) {
        return false;
    }
    SetFocus(edit_);
    return true;
}

std::optional<bool> TestBoxEdit::focus_change(WPARAM wparam, LPARAM lparam) const {
    if (!edit_ || reinterpret_cast<HWND>(lparam) != edit_) {
        return std::nullopt;
    }
    const WORD code = HIWORD(wparam);
    if (code != EN_SETFOCUS && code != EN_KILLFOCUS) {
        return std::nullopt;
    }
    return code == EN_SETFOCUS;
}

TestBoxKey TestBoxEdit::key(const MSG& message) const {
    if (!edit_ || message.hwnd != edit_ || message.message != WM_KEYDOWN) {
        return TestBoxKey::Own;
    }
    switch (message.wParam) {
        case VK_TAB:
            // GetKeyState returns a negative SHORT when Shift was down as this message was posted,
            // so Shift+Tab steps backwards.
            return GetKeyState(VK_SHIFT) < 0 ? TestBoxKey::PreviousStop : TestBoxKey::NextStop;
        case VK_ESCAPE:
            return TestBoxKey::CloseWindow;
        default:
            return TestBoxKey::Own;
    }
}

}  // namespace hv::ui
