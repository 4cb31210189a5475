#include "typer/win32/win32_injection_sender.h"

#include <windows.h>

#include <vector>

#include "settings/extended_key.h"
#include "typer/injection_job.h"
#include "typer/key_codes.h"
#include "typer/clipboard_paste.h"
#include "typer/win32/process_queries.h"

namespace hv::typer {

namespace {

INPUT key_event(WORD vk, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    input.ki.time = 0;
    input.ki.dwExtraInfo = injection_marker;
    return input;
}

// How long the focused control may take to tell its selection before the worker falls back on
// the invisible autocomplete character: about one pause between Backspaces.
constexpr UINT selection_answer_limit_ms = 20;

// The V of Ctrl+V.
constexpr WORD paste_key = 'V';

// How long the focused control may take to handle the input queued for it before the worker
// falls back on the invisible autocomplete character. Only a control that answered the
// selection question is waited for, and those paint; the wait ends as soon as it has, and while
// it has not, the keys waiting behind the correction would wait in its queue all the same. Under
// Wine on a loaded machine Notepad took up to 150 ms to paint, and more at times.
constexpr ULONGLONG settle_limit_ms = 500;

// The press, the release or both of a virtual key as the keyboard sends it.
void send_stroke(KeyStroke stroke) {
    const WORD vk = stroke.vk;
    const auto scan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    const DWORD flags = is_extended_key(vk) ? KEYEVENTF_EXTENDEDKEY : 0;
    INPUT inputs[2];
    UINT count = 0;
    if (stroke.action != KeyAction::Release) {
        inputs[count++] = key_event(vk, scan, flags);
    }
    if (stroke.action != KeyAction::Press) {
        inputs[count++] = key_event(vk, scan, flags | KEYEVENTF_KEYUP);
    }
    SendInput(count, inputs, sizeof(INPUT));
}

// The absolute coordinate of a pixel on the virtual desktop: the system maps 0 to 65,536 onto
// its width and rounds down, so the smallest value that maps onto the pixel is taken.
LONG normalized(LONG pixel, int desktop_start, int desktop_size) {
    if (desktop_size <= 0) {
        return 0;
    }
    const LONGLONG offset = static_cast<LONGLONG>(pixel) - desktop_start;
    return static_cast<LONG>((offset * 65536 + desktop_size - 1) / desktop_size);
}

DWORD button_flag(MouseButton button, bool down) {
    switch (button) {
        case MouseButton::Left:
            return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        case MouseButton::Right:
            return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
        case MouseButton::Middle:
            return down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
        case MouseButton::X1:
        case MouseButton::X2:
            return down ? MOUSEEVENTF_XDOWN : MOUSEEVENTF_XUP;
    }
    return 0;
}

}  // namespace

void Win32InjectionSender::send_backspace() {
    send_stroke({vk::back, KeyAction::Tap});
}

void Win32InjectionSender::send_text(std::u16string_view text) {
    std::vector<INPUT> inputs;
    inputs.reserve(text.size() * 2);
    for (char16_t unit : text) {
        inputs.push_back(key_event(0, unit, KEYEVENTF_UNICODE));
        inputs.push_back(key_event(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Win32InjectionSender::send_key(KeyStroke stroke) {
    send_stroke(stroke);
}

void Win32InjectionSender::send_mouse(MouseStroke stroke) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = normalized(stroke.point.x, GetSystemMetrics(SM_XVIRTUALSCREEN),
                             GetSystemMetrics(SM_CXVIRTUALSCREEN));
    input.mi.dy = normalized(stroke.point.y, GetSystemMetrics(SM_YVIRTUALSCREEN),
                             GetSystemMetrics(SM_CYVIRTUALSCREEN));
    // The button goes where the user pressed it, wherever the pointer has gone since.
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK |
                       button_flag(stroke.button, stroke.down);
    if (stroke.button == MouseButton::X1 || stroke.button == MouseButton::X2) {
        input.mi.mouseData = stroke.button == MouseButton::X1 ? XBUTTON1 : XBUTTON2;
    }
    input.mi.dwExtraInfo = injection_marker;
    SendInput(1, &input, sizeof(INPUT));
}

void Win32InjectionSender::pause(int milliseconds) {
    Sleep(static_cast<DWORD>(milliseconds));
}

ModifierSides Win32InjectionSender::held_sides() {
    ModifierSides held = 0;
    for (int i = 0; i < modifier_side_count; ++i) {
        if ((GetAsyncKeyState(modifier_side_keys[i]) & 0x8000) != 0) {
            held |= static_cast<ModifierSides>(1u << i);
        }
    }
    return held;
}

bool Win32InjectionSender::focused_field_settled() {
    const HWND focus = focused_control();
    if (focus == nullptr) {
        return false;
    }
    // No message answered ahead of input can tell that a thread has handled its input, and no
    // call tells what another thread's queue holds; but a window is painted only when its
    // thread finds no other message waiting, input and the characters made of it included. So
    // one pixel of the control is marked for painting: once the control has painted it, the
    // input queued before the mark has been handled. (An application that paints at once while
    // it handles a key, with UpdateWindow, would paint the mark early: the one way to err.)
    const RECT pixel{0, 0, 1, 1};
    if (!InvalidateRect(focus, &pixel, FALSE)) {
        return false;
    }
    const ULONGLONG start = GetTickCount64();
    while (GetUpdateRect(focus, nullptr, FALSE)) {
        if (GetTickCount64() - start >= settle_limit_ms) {
            return false;
        }
        Sleep(1);
    }
    return true;
}

std::uint64_t Win32InjectionSender::user_input_passed() {
    return user_input_passed_.load();
}

FieldSelection Win32InjectionSender::focused_selection() {
    const HWND focus = focused_control();
    if (focus == nullptr) {
        return FieldSelection::Unknown;
    }
    // The answer, not values written through pointers: passing them to another process, Wine
    // does not carry what they held before, so an untouched pair could not be told from one
    // the control wrote. A window that is no edit control answers 0 (DefWindowProc); an edit
    // control does so only with the caret at the start, where an edit has nothing to erase. A
    // start after the end is no edit control's answer either (a window that answers 1 to all).
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(focus, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, selection_answer_limit_ms,
                             &answer) ||
        answer == 0 || LOWORD(answer) > HIWORD(answer)) {
        return FieldSelection::Unknown;
    }
    if ((answer & 0xFFFFFFFF) != 0xFFFFFFFF) {
        return LOWORD(answer) != HIWORD(answer) ? FieldSelection::Selected : FieldSelection::Caret;
    }
    // A position past 65,535 does not fit the answer: asked again for both in full.
    DWORD start = 0;
    DWORD end = 0;
    if (!SendMessageTimeoutW(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                             reinterpret_cast<LPARAM>(&end), SMTO_ABORTIFHUNG,
                             selection_answer_limit_ms, &answer)) {
        return FieldSelection::Unknown;
    }
    if (start > end) {
        return FieldSelection::Unknown;
    }
    return start != end ? FieldSelection::Selected : FieldSelection::Caret;
}

void Win32InjectionSender::send_text_erased(char16_t unit) {
    const auto back_scan = static_cast<WORD>(MapVirtualKeyW(VK_BACK, MAPVK_VK_TO_VSC));
    INPUT inputs[4] = {
        key_event(0, unit, KEYEVENTF_UNICODE),
        key_event(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP),
        key_event(VK_BACK, back_scan, 0),
        key_event(VK_BACK, back_scan, KEYEVENTF_KEYUP),
    };
    SendInput(4, inputs, sizeof(INPUT));
}

SendWay Win32InjectionSender::focused_send_way() {
    const HWND foreground = GetForegroundWindow();
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    const DWORD thread = foreground != nullptr ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    HWND focus = foreground;
    if (thread != 0 && GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr) {
        focus = info.hwndFocus;
    }
    if (focus == nullptr) {
        return send_way(SendMode::Standard);
    }
    const std::uint64_t version = chosen_.version();
    if (focus != decided_for_ || version != decided_with_) {
        way_ = chosen_send_way(chosen_.get(), window_class_name(focus),
                               process_file_name(window_process_id(focus)));
        decided_for_ = focus;
        decided_with_ = version;
    }
    return way_;
}

void Win32InjectionSender::send_erase_and_text(std::int32_t backspaces, std::u16string_view text) {
    const auto back_scan = static_cast<WORD>(MapVirtualKeyW(VK_BACK, MAPVK_VK_TO_VSC));
    std::vector<INPUT> inputs;
    inputs.reserve(static_cast<std::size_t>(backspaces) * 2 + text.size() * 2);
    for (std::int32_t i = 0; i < backspaces; ++i) {
        inputs.push_back(key_event(VK_BACK, back_scan, 0));
        inputs.push_back(key_event(VK_BACK, back_scan, KEYEVENTF_KEYUP));
    }
    for (char16_t unit : text) {
        inputs.push_back(key_event(0, unit, KEYEVENTF_UNICODE));
        inputs.push_back(key_event(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Win32InjectionSender::send_select_left(std::int32_t characters) {
    const auto shift_scan = static_cast<WORD>(MapVirtualKeyW(VK_LSHIFT, MAPVK_VK_TO_VSC));
    const auto left_scan = static_cast<WORD>(MapVirtualKeyW(VK_LEFT, MAPVK_VK_TO_VSC));
    std::vector<INPUT> inputs;
    inputs.reserve(static_cast<std::size_t>(characters) * 2 + 2);
    inputs.push_back(key_event(VK_LSHIFT, shift_scan, 0));
    for (std::int32_t i = 0; i < characters; ++i) {
        inputs.push_back(key_event(VK_LEFT, left_scan, KEYEVENTF_EXTENDEDKEY));
        inputs.push_back(key_event(VK_LEFT, left_scan, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP));
    }
    inputs.push_back(key_event(VK_LSHIFT, shift_scan, KEYEVENTF_KEYUP));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Win32InjectionSender::send_paste(std::u16string_view text) {
    if (!paste_clipboard_) {
        paste_clipboard_ = std::make_unique<Win32PasteClipboard>();
    }
    // Ctrl+V by its virtual key, which applications read whatever character the layout puts
    // on it.
    const auto press_paste = [] {
        const auto ctrl_scan = static_cast<WORD>(MapVirtualKeyW(VK_LCONTROL, MAPVK_VK_TO_VSC));
        const auto v_scan = static_cast<WORD>(MapVirtualKeyW(paste_key, MAPVK_VK_TO_VSC));
        INPUT inputs[4] = {
            key_event(VK_LCONTROL, ctrl_scan, 0),
            key_event(paste_key, v_scan, 0),
            key_event(paste_key, v_scan, KEYEVENTF_KEYUP),
            key_event(VK_LCONTROL, ctrl_scan, KEYEVENTF_KEYUP),
        };
        SendInput(4, inputs, sizeof(INPUT));
    };
    if (paste_clipboard_->ready() &&
        paste_through_clipboard(*paste_clipboard_, text, press_paste) != PasteOutcome::NotOffered) {
        return;
    }
    // The clipboard could not be used (another program holds it open): the text goes as
    // Unicode input in pieces, which loses nothing of the user's.
    while (!text.empty()) {
        const std::size_t length = next_piece_length(text);
        send_text(text.substr(0, length));
        text.remove_prefix(length);
        if (!text.empty()) {
            Sleep(standard_pause_ms);
        }
    }
}

void send_guard_key() {
    send_stroke({vk::guard, KeyAction::Tap});
}

}  // namespace hv::typer
