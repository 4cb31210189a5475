// A window with one field that ignores Unicode input, as some terminals, virtual-machine consoles
// and remote viewers do: the characters of injected Unicode input (VK_PACKET) never reach it,
// while real keys, Backspace and Ctrl+V (the edit control's paste) do. Escape empties it. The
// tests read its text with `halverin-probe edit-text HalverinPasteField`.
//
// With `--clipboard-log FILE` it also listens to the clipboard as a clipboard manager would: at
// each change it writes one line to FILE, "excluded" when the content carries all three formats
// that keep it out of clipboard history and the cloud clipboard (and it then reads nothing, as a
// well-behaved listener does), else "text " and the text, in UTF-8, or "no text".
#include <windows.h>

#include <cstdio>
#include <string>

#include "field_window.h"

namespace {

constexpr wchar_t window_class[] = L"HalverinPasteField";

WNDPROC edit_proc = nullptr;
bool packet_pending = false;  // the character TranslateMessage makes of a VK_PACKET comes next
std::FILE* clipboard_log = nullptr;

LRESULT CALLBACK field_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_KEYDOWN && wparam == VK_ESCAPE) {
        SetWindowTextW(edit, L"");
        return 0;
    }
    if ((message == WM_KEYDOWN || message == WM_KEYUP) && wparam == VK_PACKET) {
        packet_pending = message == WM_KEYDOWN;
        return 0;
    }
    if (message == WM_CHAR && packet_pending) {
        packet_pending = false;
        return 0;
    }
    return CallWindowProcW(edit_proc, edit, message, wparam, lparam);
}

bool carries_exclusions() {
    for (const wchar_t* name : {L"ExcludeClipboardContentFromMonitorProcessing",
                                L"CanIncludeInClipboardHistory", L"CanUploadToCloudClipboard"}) {
        if (!IsClipboardFormatAvailable(RegisterClipboardFormatW(name))) {
            return false;
        }
    }
    return true;
}

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void log_clipboard(HWND listener) {
    // The program that changed it may hold it open a moment longer.
    bool open = false;
    for (int attempt = 0; attempt < 40 && !open; ++attempt) {
        open = OpenClipboard(listener);
        if (!open) {
            Sleep(25);
        }
    }
    if (!open) {
        std::fputs("busy\n", clipboard_log);
        std::fflush(clipboard_log);
        return;
    }
    std::string line = "no text";
    if (carries_exclusions()) {
        line = "excluded";
    } else if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            line = "text " + utf8(text);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    std::fprintf(clipboard_log, "%s\n", line.c_str());
    std::fflush(clipboard_log);
}

LRESULT CALLBACK listener_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CLIPBOARDUPDATE) {
        log_clipboard(window);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::wstring option = argv[i];
        if (option == L"--clipboard-log" && i + 1 < argc) {
            clipboard_log = _wfopen(argv[++i], L"ab");
            if (clipboard_log == nullptr) {
                return 2;
            }
        } else {
            return 2;
        }
    }
    if (clipboard_log != nullptr) {
        WNDCLASSW listener_class{};
        listener_class.lpfnWndProc = listener_proc;
        listener_class.hInstance = GetModuleHandleW(nullptr);
        listener_class.lpszClassName = L"HalverinPasteFieldListener";
        RegisterClassW(&listener_class);
        const HWND listener =
            CreateWindowExW(0, listener_class.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                            nullptr, listener_class.hInstance, nullptr);
        if (listener == nullptr || !AddClipboardFormatListener(listener)) {
            return 1;
        }
        std::fputs("listening\n", clipboard_log);
        std::fflush(clipboard_log);
    }
    return run_field_window(window_class, L"Paste field", field_proc, edit_proc);
}
