// A window with one field that refuses some of what is typed, as real fields do: with
// `--limit N` an edit control limited to N characters (EM_LIMITTEXT), with `--drop-invisible`
// one that drops U+200B to U+200F the way some chat and form fields filter what is typed, and
// with `--refuse-selection` one that does not answer EM_GETSEL, like a control that is no edit
// control. Escape empties it. The tests read its text with `halverin-probe edit-text
// HalverinTypingField`.
#include <windows.h>

#include <string>

#include "field_window.h"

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
    return run_field_window(window_class, L"Typing field", field_proc, edit_proc, limit);
}
