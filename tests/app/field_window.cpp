/*
 * Builds and runs the end-to-end tests' field window: it can register a copy of the edit class,
 * then creates a top-level window with one edit child and puts the caller's procedure in place of
 * the edit's own. The parent passes the focus to that child and ends the message loop when it is
 * destroyed. run_field_window returns 0 after the loop ends and 1 when the class copy or either
 * window cannot be made.
 */
#include "field_window.h"

namespace {

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SETFOCUS:
            // The edit control is the only child, so focus given to the frame, for example on
            // activation, goes on to the field.
            SetFocus(GetWindow(window, GW_CHILD));
            return 0;
        case WM_DESTROY:
            // The quit message makes GetMessageW return 0, which ends the loop in
            // run_field_window.
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

// The edit control's class under another name; false when it cannot be registered.
bool register_edit_copy(HINSTANCE instance, const wchar_t* control_class) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // A null instance looks up the system's EDIT class, so the copy keeps its procedure, styles
    // and extra bytes and acts as an edit control.
    if (!GetClassInfoExW(nullptr, L"EDIT", &wc)) {
        return false;
    }
    // Registered under this module's instance, which the edit's CreateWindowExW also passes so
    // that it finds the copy.
    wc.hInstance = instance;
    wc.lpszClassName = control_class;
    return RegisterClassExW(&wc) != 0;
}

}  // namespace

int run_field_window(const wchar_t* window_class, const wchar_t* title, WNDPROC field_proc,
                     WNDPROC& edit_proc, int limit, const wchar_t* control_class) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (control_class != nullptr && !register_edit_copy(instance, control_class)) {
        return 1;
    }
    WNDCLASSW wc{};
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = window_class;
    RegisterClassW(&wc);
    const HWND window = CreateWindowExW(0, window_class, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                        300, 500, 600, 120, nullptr, nullptr, instance, nullptr);
    const HWND edit = CreateWindowExW(0, control_class != nullptr ? control_class : L"EDIT", L"",
                                      WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10,
                                      560, 30, window, nullptr, instance, nullptr);
    if (window == nullptr || edit == nullptr) {
        return 1;
    }
    if (limit > 0) {
        SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    }
    // The procedure SetWindowLongPtrW returns is the control's previous one, which field_proc
    // forwards to; EM_LIMITTEXT above reaches the control before the swap.
    edit_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(field_proc)));
    SetFocus(edit);
    MSG msg;
    // GetMessageW returns -1 on error, so the loop also stops then.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
