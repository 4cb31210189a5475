// A window with one field that refuses some of what is typed, as real fields do: with
// `--limit N` an edit control limited to N characters (EM_LIMITTEXT), with `--drop-invisible`
// one that drops U+200B to U+200F the way some chat and form fields filter what is typed, and
// with `--refuse-selection` one that does not answer EM_GETSEL, like a control that is no edit
// control. Escape empties it. The tests read its text with `halverin-probe edit-text
// HalverinTypingField`.
#include <windows.h>

#include <string>

namespace {

constexpr wchar_t window_class[] = L"HalverinTypingField";

WNDPROC edit_proc = nullptr;
bool drop_invisible = false;
bool refuse_selection = false;

LRESULT CALLBACK field_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_KEYDOWN && wparam == VK_ESCAPE) {
        SetWindowTextW(edit, L"");
        return 0;
    }
    if (drop_invisible && message == WM_CHAR && wparam >= 0x200B && wparam <= 0x200F) {
        return 0;
    }
    if (refuse_selection && message == EM_GETSEL) {
        return DefWindowProcW(edit, message, wparam, lparam);
    }
    return CallWindowProcW(edit_proc, edit, message, wparam, lparam);
}

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SETFOCUS:
            SetFocus(FindWindowExW(window, nullptr, L"Edit", nullptr));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

int show_window(int limit) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW wc{};
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = window_class;
    RegisterClassW(&wc);
    const HWND window =
        CreateWindowExW(0, window_class, L"Typing field", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300,
                        500, 600, 120, nullptr, nullptr, instance, nullptr);
    const HWND edit =
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10,
                        560, 30, window, nullptr, instance, nullptr);
    if (window == nullptr || edit == nullptr) {
        return 1;
    }
    if (limit > 0) {
        SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    }
    edit_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(field_proc)));
    SetFocus(edit);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int limit = 0;
    for (int i = 1; i < argc; ++i) {
        const std::wstring option = argv[i];
        if (option == L"--limit" && i + 1 < argc) {
            limit = _wtoi(argv[++i]);
        } else if (option == L"--drop-invisible") {
            drop_invisible = true;
        } else if (option == L"--refuse-selection") {
            refuse_selection = true;
        } else {
            return 2;
        }
    }
    return show_window(limit);
}
