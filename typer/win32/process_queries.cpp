#include "typer/win32/process_queries.h"

#include "win32/owned_handles.h"
#include "win32/wide_text.h"

namespace hv::typer {

std::u16string process_file_name(std::uint32_t process_id) {
    const OwnedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
    if (!process) {
        return {};
    }
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    if (!QueryFullProcessImageNameW(process.get(), 0, path, &length)) {
        return {};
    }
    std::u16string name(reinterpret_cast<const char16_t*>(path), length);
    const std::size_t separator = name.find_last_of(u"\\/");
    return separator == std::u16string::npos ? name : name.substr(separator + 1);
}

bool is_process_elevated(std::uint32_t process_id) {
    const OwnedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
    if (!process) {
        return true;
    }
    HANDLE token_handle = nullptr;
    if (!OpenProcessToken(process.get(), TOKEN_QUERY, &token_handle)) {
        return true;
    }
    const OwnedHandle token(token_handle);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size)) {
        return false;
    }
    return elevation.TokenIsElevated != 0;
}

bool foreground_uses_east_asian_layout() {
    const HWND foreground = GetForegroundWindow();
    const DWORD thread = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    const auto language =
        static_cast<WORD>(reinterpret_cast<std::uintptr_t>(GetKeyboardLayout(thread)));
    const WORD primary = language & 0x3FF;
    return primary == LANG_JAPANESE || primary == LANG_KOREAN || primary == LANG_CHINESE;
}

std::uint32_t window_process_id(HWND window) {
    if (window == nullptr) {
        return 0;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

std::u16string window_class_name(HWND window) {
    wchar_t name[64];
    const int length = GetClassNameW(window, name, 64);
    return length > 0 ? std::u16string(reinterpret_cast<const char16_t*>(name), length)
                      : std::u16string();
}

HWND find_child_window(HWND parent, HWND after, std::u16string_view class_name) {
    if (parent == nullptr) {
        return nullptr;
    }
    return FindWindowExW(parent, after, wide(class_name).c_str(), nullptr);
}

HWND focused_control() {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    const HWND foreground = GetForegroundWindow();
    const DWORD thread = foreground != nullptr ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    if (thread == 0 || !GetGUIThreadInfo(thread, &info)) {
        return nullptr;
    }
    return info.hwndFocus;
}

}  // namespace hv::typer
