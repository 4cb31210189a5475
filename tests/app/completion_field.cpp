// A window with one field that completes inline from a short history, the way a browser's
// address bar does: after every typed character the rest of the first entry that starts with
// the text before the caret is appended and selected; erasing never brings a completion back.
// Escape empties it. With `--refuse-selection` it does not answer EM_GETSEL, as a browser's
// address bar is no edit control. With `--slow` it takes 15 ms to handle each typed character,
// as a field that looks up its completions does on a loaded machine, so that keys typed fast
// wait in its queue. The tests read its text with `halverin-probe edit-text
// HalverinCompletionField`.
#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "field_window.h"

namespace {

constexpr wchar_t window_class[] = L"HalverinCompletionField";
constexpr std::array<std::wstring_view, 11> history = {
    L"dantri.com.vn", L"google.com",      L"nhandan.vn",    L"hocmai.vn",
    L"vnexpress.net", L"thanhhoa.gov.vn", L"vietnamnet.vn", L"tiki.vn",
    L"ngoisao.net",   L"kenh14.vn",       L"toquoc.vn"};
constexpr DWORD slow_character_ms = 15;

WNDPROC edit_proc = nullptr;
bool refuse_selection = false;
bool slow = false;

std::wstring field_text(HWND edit) {
    const auto length = static_cast<std::size_t>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// Appends and selects the completion of the text before the caret, when the caret is at the end.
void complete(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    CallWindowProcW(edit_proc, edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                    reinterpret_cast<LPARAM>(&end));
    const std::wstring text = field_text(edit);
    if (start != end || end != text.size() || text.empty()) {
        return;
    }
    for (std::wstring_view entry : history) {
        if (entry.size() > text.size() && entry.substr(0, text.size()) == text) {
            const std::wstring rest(entry.substr(text.size()));
            SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(rest.c_str()));
            SendMessageW(edit, EM_SETSEL, text.size(), text.size() + rest.size());
            return;
        }
    }
}

LRESULT CALLBACK field_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    // Escape empties the field, as an address bar gives up what was typed.
    if (message == WM_KEYDOWN && wparam == VK_ESCAPE) {
        SetWindowTextW(edit, L"");
        return 0;
    }
    if (refuse_selection && message == EM_GETSEL) {
        return DefWindowProcW(edit, message, wparam, lparam);
    }
    const LRESULT result = CallWindowProcW(edit_proc, edit, message, wparam, lparam);
    if (message == WM_CHAR && wparam >= 0x20 && wparam != 0x7F) {
        complete(edit);
        if (slow) {
            Sleep(slow_character_ms);
        }
    }
    return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        refuse_selection = refuse_selection || std::wstring_view(argv[i]) == L"--refuse-selection";
        slow = slow || std::wstring_view(argv[i]) == L"--slow";
    }
    return run_field_window(window_class, L"Completion field", field_proc, edit_proc);
}
