// A stand-in for the real program in the setup tests: the same choice of launch mode and the same
// install, uninstall and setup dialog, and in every other case a resident copy that is nothing but
// a hidden window of the resident program's class.
//
// Resident copy: "--ignore-close" makes it ignore WM_CLOSE, like a copy that hangs; it then ends
// when the named event "HalverinTestQuit" is set (see setup_probe signal-quit). When the
// environment variable HALVERIN_TEST_STARTS names a file, every start appends its command line
// and current folder to it, one line each, so tests can see how it was started.

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <string>

#include "app/launch_mode.h"
#include "setup/win32/setup.h"

namespace {

constexpr wchar_t quit_event_name[] = L"HalverinTestQuit";
bool ignore_close = false;

void record_start() {
    wchar_t log_path[MAX_PATH];
    if (GetEnvironmentVariableW(L"HALVERIN_TEST_STARTS", log_path, MAX_PATH) == 0) {
        return;
    }
    wchar_t folder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, folder);
    const std::wstring line = std::wstring(GetCommandLineW()) + L"|" + folder + L"\r\n";
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, utf8.data(), bytes, nullptr, nullptr);
    HANDLE file = CreateFileW(log_path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    WriteFile(file, utf8.data(), static_cast<DWORD>(utf8.size() - 1), &written, nullptr);
    CloseHandle(file);
}

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CLOSE:
            if (!ignore_close) {
                DestroyWindow(window);
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

int run_resident_stand_in(const std::wstring& argument) {
    ignore_close = argument == L"--ignore-close";
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = window_proc;
    window_class.hInstance = instance;
    window_class.lpszClassName = L"HalverinApp";
    RegisterClassW(&window_class);
    const HWND window = CreateWindowExW(0, L"HalverinApp", L"Halverin", WS_OVERLAPPED, 0, 0, 0, 0,
                                        nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 3;
    }
    HANDLE quit = CreateEventW(nullptr, TRUE, FALSE, quit_event_name);
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjects(1, &quit, FALSE, INFINITE, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) {
            break;
        }
        MSG message;
        bool quitting = false;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quitting = true;
                break;
            }
            DispatchMessageW(&message);
        }
        if (quitting) {
            break;
        }
    }
    CloseHandle(quit);
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    record_start();
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring argument = arguments != nullptr && count >= 2 ? arguments[1] : L"";
    LocalFree(arguments);
    const std::wstring path = hv::setup::module_path();

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int result = 0;
    switch (hv::app::launch_mode_for(std::u16string(argument.begin(), argument.end()),
                                     std::u16string(path.begin(), path.end()))) {
        case hv::app::LaunchMode::Install:
            AttachConsole(ATTACH_PARENT_PROCESS);
            result = hv::setup::install();
            break;
        case hv::app::LaunchMode::Uninstall:
            AttachConsole(ATTACH_PARENT_PROCESS);
            result = hv::setup::uninstall();
            break;
        case hv::app::LaunchMode::Notices:
            AttachConsole(ATTACH_PARENT_PROCESS);
            result = hv::setup::print_notices();
            break;
        case hv::app::LaunchMode::SetupDialog:
            result = hv::setup::run_setup_dialog();
            break;
        default:
            result = run_resident_stand_in(argument);
            break;
    }
    CoUninitialize();
    return result;
}
