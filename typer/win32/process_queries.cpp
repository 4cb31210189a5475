#include "typer/win32/process_queries.h"

#include "win32/owned_handles.h"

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

}  // namespace hv::typer
