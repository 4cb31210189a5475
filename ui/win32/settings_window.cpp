#include "ui/win32/settings_window.h"

#include <d2d1.h>
#include <windowsx.h>

#include <cmath>
#include <memory>
#include <optional>

#include "settings/settings.h"
#include "settings/win32/settings_registry.h"
#include "ui/input_state.h"
#include "ui/layout.h"
#include "ui/palette.h"
#include "ui/ring_clock.h"
#include "ui/ui_text.h"
#include "ui/win32/accessible_window.h"
#include "ui/win32/colour_ref.h"
#include "ui/win32/draw_page.h"
#include "ui/win32/graphics_resources.h"
#include "ui/win32/monitor_scale.h"
#include "ui/win32/page_canvas.h"
#include "ui/win32/painter.h"
#include "ui/win32/shell_services.h"
#include "ui/win32/system_display.h"
#include "ui/win32/system_libraries.h"
#include "ui/win32/test_box.h"
#include "settings/win32/key_names.h"
#include "win32/owned_handles.h"
#include "win32/wide_text.h"

namespace hv::ui {

namespace {

constexpr wchar_t class_name[] = L"HalverinSettings";
constexpr UINT_PTR animation_timer = 1;
constexpr UINT animation_period_ms = 66;
constexpr int frames_per_batch = 30;  // two seconds of the animation

// Attributes of Windows 11's window manager; older systems ignore them.
constexpr DWORD window_corner_preference = 33;
constexpr DWORD border_colour_attribute = 34;
constexpr int round_corners = 2;

// Everything the one window needs; reset when it is destroyed, except what is kept for the
// next opening (the test box's brush and the registered class).
struct WindowState {
    ProgramServices* program = nullptr;  // given by every opening
    HWND window = nullptr;
    TestBoxEdit test_box;
    bool class_registered = false;
    PageCanvas canvas;
    RingBatch ring_batch;  // what the ready frames of the ring were drawn for
    float scale = 1.0f;
    ControlRects rects{};
    InputState input;
    bool start_at_sign_in = false;
    bool unikey_running = false;
    SystemDisplay* display = &windows_display();
    Palette colours = choose_palette(false, {});  // as the display asked for it last
    RingMotion ring;
    bool active = false;     // the window is the active one
    bool animating = false;  // the animation timer runs
    ULONGLONG start_tick = 0;
    std::unique_ptr<AccessibleWindow> accessible;  // what screen readers reach
};

WindowState& state() {
    static WindowState s;
    return s;
}

ProgramServices& program() {
    return *state().program;
}

// Something on the page changed: the page is drawn again at the next paint, and screen readers
// are told what changed.
void repaint() {
    if (state().window) {
        state().canvas.mark_stale();
        InvalidateRect(state().window, nullptr, FALSE);
        if (state().accessible) {
            state().accessible->announce_changes();
        }
    }
}

// Only the ring turned: the next paint copies the rest of its square from the page.
void repaint_moving_parts() {
    WindowState& s = state();
    const Rect area = moving_area();
    const RECT pixels{static_cast<LONG>(std::floor(area.left * s.scale)),
                      static_cast<LONG>(std::floor(area.top * s.scale)),
                      static_cast<LONG>(std::ceil(area.right * s.scale)),
                      static_cast<LONG>(std::ceil(area.bottom * s.scale))};
    InvalidateRect(s.window, &pixels, FALSE);
}

void layout() {
    LayoutTexts texts;
    texts.record_label =
        ui_text(program().is_capturing_key() ? TextId::CancelButton : TextId::RecordButton);
    texts.author_line = author_line();
    texts.close_label = ui_text(TextId::CloseButton);
    texts.excluded_apps = program().live_settings().excluded_apps;
    state().rects = compute_layout(texts, measure_text);
}

void release_render_target() {
    state().canvas.release();
}

PageState page_state() {
    WindowState& s = state();
    const Settings& settings = program().live_settings();
    PageState page{settings, s.rects, s.input};
    page.start_at_sign_in = s.start_at_sign_in;
    page.unikey_running = s.unikey_running;
    page.shorthand_notice = program().shorthand_notice_text();
    page.capturing_key = program().is_capturing_key();
    page.selected_language = effective_ui_language(settings);
    page.switch_key_name = switch_key_display_name(settings);
    if (is_valid_switch_combo(settings.custom_key_mods, settings.custom_key_vk)) {
        page.custom_key_name = combo_display_name(settings.custom_key_mods, settings.custom_key_vk);
    }
    return page;
}

void draw(HDC dc, const RECT& update) {
    WindowState& s = state();
    if (!s.canvas.page_current()) {
        const PageState page = page_state();
        if (!s.canvas.draw_page(
                s.colours, [&](const Painter& p) { paint_page(p, page); }, moving_area())) {
            return;
        }
    }
    RECT ring{};
    const RECT ring_pixels = s.canvas.ring_pixels();
    const bool ring_shows = IntersectRect(&ring, &update, &ring_pixels);
    // A frame of the animation covers its whole update; the page is copied for anything more.
    if (!ring_shows || !EqualRect(&ring, &update)) {
        s.canvas.copy_to(dc, update);
    }
    if (!ring_shows) {
        return;
    }
    // The ring reads only the settings.
    const PageState page{program().live_settings(), s.rects, s.input};
    const ULONGLONG now = GetTickCount64();
    int frame = ring_frame_at(s.ring_batch, s.canvas.ring_frame_count(), now, animation_period_ms);
    if (frame == no_ring_frame) {
        s.ring_batch = {now, animation_period_ms};
        frame = 0;
        const int count = s.animating ? frames_per_batch : 1;
        const auto paint_frame = [&](const Painter& p, int i) {
            paint_moving_parts(p, page, s.ring.degrees(s.start_tick, s.ring_batch.tick_of(i)));
        };
        if (!s.canvas.draw_ring_frames(s.colours, count, paint_frame)) {
            return;
        }
    }
    s.canvas.show_ring_frame(dc, frame);
}

void paint() {
    WindowState& s = state();
    PAINTSTRUCT ps;
    BeginPaint(s.window, &ps);
    RECT client{};
    GetClientRect(s.window, &client);
    if (s.canvas.prepare(client.right, client.bottom, s.scale)) {
        draw(ps.hdc, ps.rcPaint);
    }
    EndPaint(s.window, &ps);
    // The next frame is due a period after this one ended, not after the last tick: where
    // drawing is slower than the period, the message queue still empties between frames and
    // the main loop gets to its registry watch.
    if (s.animating) {
        SetTimer(s.window, animation_timer, animation_period_ms, nullptr);
    }
}

void update_animation_timer() {
    WindowState& s = state();
    if (s.ring.follow_animation_setting(s.display->animations_shown())) {
        s.ring_batch = {};
        repaint_moving_parts();
    }
    // Only a window in front is worth animating; the ring catches up with the clock when the
    // window comes back.
    s.ring.in_front = s.active && !IsIconic(s.window);
    s.animating = s.ring.turns();
    if (s.animating) {
        SetTimer(s.window, animation_timer, animation_period_ms, nullptr);
    } else {
        KillTimer(s.window, animation_timer);
    }
}

// The colours the system asks for now.
Palette system_palette() {
    SystemDisplay& display = *state().display;
    return choose_palette(display.high_contrast(), display.colours());
}

// The page is drawn in these colours from its next drawing on; the test box and the window
// manager's frame around the window take them at once.
void use_colours(const Palette& colours) {
    WindowState& s = state();
    s.colours = colours;
    s.test_box.set_colours(colours.test_box_text.rgb, colours.test_box.fill.rgb);
    const COLORREF border = to_colour_ref(colours.window_border);
    system_libraries().set_window_attribute(s.window, border_colour_attribute, &border,
                                            sizeof(border));
}

// High contrast or the system colours may have changed: the page is drawn anew if its colours
// did.
void follow_system_colours() {
    const Palette colours = system_palette();
    if (colours != state().colours) {
        use_colours(colours);
        repaint();
    }
}

void stop_animation_timer() {
    state().animating = false;
    KillTimer(state().window, animation_timer);
}

// The keyboard goes where the focus landed: the EDIT for the test box, else the window.
void follow_focus(int target) {
    WindowState& s = state();
    SetFocus(target == TestBox ? s.test_box.handle() : s.window);
    repaint();
}

void move_focus(bool backwards) {
    follow_focus(state().input.move_focus(state().rects, backwards));
}

void focus_control(int id) {
    state().input.focus_on(id);
    follow_focus(id);
}

void perform_action(int id) {
    WindowState& s = state();
    ShellServices window(s.window);
    if (!perform_control_action(id, program(), window, s.start_at_sign_in)) {
        return;
    }
    if (s.window) {
        layout();
        repaint();
    }
}

// A point in client pixels, in layout units.
void layout_point(POINT pixel, float& x, float& y) {
    x = static_cast<float>(pixel.x) / state().scale;
    y = static_cast<float>(pixel.y) / state().scale;
}

// The mouse position of a client-area mouse message, in layout units.
void layout_point(LPARAM lparam, float& x, float& y) {
    layout_point(POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}, x, y);
}

// A click on the control, pressed and released over it.
void perform_click(int id) {
    WindowState& s = state();
    s.input.press(id);
    const int clicked = s.input.release(id);
    if (clicked != no_control) {
        perform_action(clicked);
    }
}

// The page as screen readers get it.
class PageForReaders final : public AccessibleWindowSource {
  public:
    AccessibleTree current_tree() override {
        return accessible_tree(page_state(), GetFocus() == state().window);
    }
    HWND window() override { return state().window; }
    HWND test_box() override { return state().test_box.handle(); }
    float scale() override { return state().scale; }
    void click(int control) override { perform_click(control); }
    void focus(int control) override { focus_control(control); }
};

void on_create(HWND window) {
    WindowState& s = state();
    s.window = window;
    static PageForReaders page_for_readers;
    s.accessible = std::make_unique<AccessibleWindow>(page_for_readers);
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(program().app_icon(false)));
    SendMessageW(window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(program().app_icon(true)));
    s.test_box.create(window, s.scale);
    s.accessible->name_test_box(s.test_box.handle());

    // Bound before the window was created (show_settings_window).
    const SystemLibraries& dwm = system_libraries();
    const int corners = round_corners;
    dwm.set_window_attribute(window, window_corner_preference, &corners, sizeof(corners));
    const MARGINS margins{0, 0, 0, 1};
    dwm.extend_frame_into_client_area(window, &margins);

    s.start_tick = GetTickCount64();
    use_colours(system_palette());
    update_animation_timer();
}

void on_destroy() {
    WindowState& s = state();
    // Readers still holding the window's object are told it is gone from now on.
    s.accessible.reset();
    stop_animation_timer();
    // Forgotten first, so the refresh that ending a recording asks for finds no window.
    s.window = nullptr;
    s.test_box.destroyed();
    program().cancel_key_capture();
    release_render_target();
    s.input.reset();
    s.active = false;
}

// Whether the emblem can be seen: no other window (one always on top, say) lies over its centre
// while the window is active.
bool emblem_in_sight() {
    WindowState& s = state();
    const Rect area = moving_area();
    POINT centre{static_cast<LONG>(area.center_x() * s.scale),
                 static_cast<LONG>(area.center_y() * s.scale)};
    ClientToScreen(s.window, &centre);
    const HWND top = WindowFromPoint(centre);
    return top == s.window || IsChild(s.window, top);
}

// True when the message is fully handled: the keyboard focus went back to the test box.
bool on_activate(WPARAM wparam) {
    WindowState& s = state();
    s.active = LOWORD(wparam) != WA_INACTIVE;
    update_animation_timer();
    if (!s.active) {
        s.test_box.remember_focus();
        return false;
    }
    s.unikey_running = program().is_unikey_running();
    s.start_at_sign_in = ShellServices(s.window).start_at_sign_in_enabled();
    repaint();
    // A minimised window keeps no focus to give back.
    return !HIWORD(wparam) && s.test_box.take_focus_back();
}

void on_button_down(LPARAM lparam) {
    WindowState& s = state();
    float x, y;
    layout_point(lparam, x, y);
    s.input.press(hit_test(s.rects, x, y));
    SetFocus(s.rects[TestBox].contains(x, y) ? s.test_box.handle() : s.window);
    if (s.input.pressed_id >= 0) {
        SetCapture(s.window);
    }
    repaint();
}

void on_button_up(LPARAM lparam) {
    WindowState& s = state();
    ReleaseCapture();
    float x, y;
    layout_point(lparam, x, y);
    const int id = s.input.release(hit_test(s.rects, x, y));
    if (id != no_control) {
        perform_action(id);
    }
}

bool on_key_down(WPARAM key) {
    WindowState& s = state();
    switch (key) {
        case VK_TAB:
            move_focus(GetKeyState(VK_SHIFT) < 0);
            return true;
        case VK_RETURN:
        case VK_SPACE:
            if (s.input.focused_action() >= 0) {
                perform_action(s.input.focused_action());
            }
            return true;
        case VK_ESCAPE:
            if (program().is_capturing_key()) {
                program().cancel_key_capture();
            } else {
                DestroyWindow(s.window);
            }
            return true;
        default:
            return false;
    }
}

void on_dpi_changed(WPARAM wparam, const RECT& suggested) {
    WindowState& s = state();
    s.scale =
        scale_for_monitor(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST), HIWORD(wparam));
    release_render_target();
    SetWindowPos(s.window, nullptr, suggested.left, suggested.top,
                 round_pixels(layout_width * s.scale), round_pixels(layout_height * s.scale),
                 SWP_NOACTIVATE | SWP_NOZORDER);
    s.test_box.place(s.scale);
    repaint();
}

// Without Direct2D, DirectWrite or the window manager the window cannot be drawn; typing and the
// tray do not need them. One box for each request to open the window, never one over another.
void report_missing_graphics() {
    static bool showing = false;
    if (showing) {
        return;
    }
    showing = true;
    MessageBoxW(nullptr, as_wide(ui_text(TextId::GraphicsUnavailable)), L"Halverin", MB_ICONERROR);
    showing = false;
}

bool register_class() {
    WindowState& s = state();
    if (s.class_registered) {
        return true;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_DROPSHADOW;
    wc.lpfnWndProc = settings_window_proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = program().app_icon(false);
    wc.hIconSm = program().app_icon(true);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = class_name;
    s.class_registered = RegisterClassExW(&wc) != 0;
    return s.class_registered;
}

}  // namespace

LRESULT CALLBACK settings_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    WindowState& s = state();
    switch (message) {
        case WM_CREATE:
            on_create(window);
            return 0;
        case WM_DESTROY:
            on_destroy();
            return 0;
        case WM_SIZE:
            if (wparam == SIZE_MINIMIZED) {
                stop_animation_timer();
            } else {
                // The next paint makes the canvas fit and draws all of it.
                InvalidateRect(window, nullptr, FALSE);
                update_animation_timer();
            }
            return 0;
        case WM_DPICHANGED:
            on_dpi_changed(wparam, *reinterpret_cast<const RECT*>(lparam));
            return 0;
        case WM_ACTIVATE:
            if (on_activate(wparam)) {
                return 0;
            }
            break;
        case WM_PAINT:
            paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETTINGCHANGE:
            update_animation_timer();
            follow_system_colours();
            break;
        case WM_THEMECHANGED:
        case WM_SYSCOLORCHANGE:
            follow_system_colours();
            break;
        case WM_TIMER:
            // Hidden behind another window, the ring is not drawn; the timer goes on, so the ring
            // turns again as soon as it shows.
            if (wparam == animation_timer && emblem_in_sight()) {
                repaint_moving_parts();
            }
            return 0;
        case WM_NCHITTEST: {
            POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            ScreenToClient(window, &pt);
            float x, y;
            layout_point(pt, x, y);
            return in_drag_area(x, y) ? HTCAPTION : HTCLIENT;
        }
        case WM_SETCURSOR:
            if (LOWORD(lparam) == HTCLIENT) {
                POINT pt{};
                GetCursorPos(&pt);
                ScreenToClient(window, &pt);
                float x, y;
                layout_point(pt, x, y);
                const int id = hit_test(s.rects, x, y);
                SetCursor(LoadCursorW(nullptr, id >= 0 ? IDC_HAND : IDC_ARROW));
                return TRUE;
            }
            break;
        case WM_MOUSEMOVE: {
            float x, y;
            layout_point(lparam, x, y);
            if (s.input.hover(hit_test(s.rects, x, y))) {
                repaint();
            }
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window, 0};
            TrackMouseEvent(&track);
            return 0;
        }
        case WM_MOUSELEAVE:
            if (s.input.leave()) {
                repaint();
            }
            return 0;
        case WM_LBUTTONDOWN:
            on_button_down(lparam);
            return 0;
        case WM_LBUTTONUP:
            on_button_up(lparam);
            return 0;
        case WM_KEYDOWN:
            if (on_key_down(wparam)) {
                return 0;
            }
            break;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_GETOBJECT:
            if (s.accessible) {
                if (const LRESULT object = s.accessible->answer_get_object(wparam, lparam)) {
                    return object;
                }
            }
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The focused control is the reader's only while the window has the keyboard.
            if (s.accessible) {
                s.accessible->announce_changes();
            }
            break;
        case WM_COMMAND:
            if (const std::optional<bool> focused = s.test_box.focus_change(wparam, lparam)) {
                s.input.test_box_focus_changed(*focused);
                repaint();
            }
            return 0;
        case WM_CTLCOLOREDIT:
            return reinterpret_cast<LRESULT>(s.test_box.colour(reinterpret_cast<HDC>(wparam)));
        default:
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void show_settings_window(ProgramServices& program) {
    WindowState& s = state();
    s.program = &program;
    if (s.window) {
        ShowWindow(s.window, SW_RESTORE);
        SetForegroundWindow(s.window);
        return;
    }
    if (!ensure_factories()) {
        report_missing_graphics();
        return;
    }
    dotted_stroke();
    if (!register_class()) {
        return;
    }

    POINT cursor{};
    GetCursorPos(&cursor);
    const HMONITOR monitor = MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY);
    s.scale = scale_for_monitor(monitor, monitor_dpi(monitor));
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    const RECT& work = info.rcWork;
    const PixelBox box =
        window_box(s.scale, work.left, work.top, work.right - work.left, work.bottom - work.top);

    s.start_at_sign_in = ShellServices(nullptr).start_at_sign_in_enabled();
    s.unikey_running = program.is_unikey_running();
    layout();

    const HWND window = CreateWindowExW(
        WS_EX_APPWINDOW, class_name, as_wide(ui_text(TextId::WindowTitle)),
        WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, box.left, box.top, box.width,
        box.height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) {
        return;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    SetFocus(window);
}

void refresh_settings_window() {
    WindowState& s = state();
    if (!s.window) {
        return;
    }
    s.start_at_sign_in = ShellServices(s.window).start_at_sign_in_enabled();
    SetWindowTextW(s.window, as_wide(ui_text(TextId::WindowTitle)));
    layout();
    repaint();
}

HWND settings_window_handle() {
    return state().window;
}

void use_system_display(SystemDisplay& display) {
    state().display = &display;
}

void close_settings_window() {
    if (state().window) {
        DestroyWindow(state().window);
    }
}

bool filter_key_message(const MSG& message) {
    WindowState& s = state();
    if (!s.window) {
        return false;
    }
    switch (s.test_box.key(message)) {
        case TestBoxKey::NextStop:
            move_focus(false);
            return true;
        case TestBoxKey::PreviousStop:
            move_focus(true);
            return true;
        case TestBoxKey::CloseWindow:
            DestroyWindow(s.window);
            return true;
        case TestBoxKey::Own:
            break;
    }
    return false;
}

}  // namespace hv::ui
