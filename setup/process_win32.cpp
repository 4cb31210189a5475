/*
 * Process helpers for setup. They check the token for elevation, start the program with its own
 * folder as working directory, and limit DLL searches to System32.
 */
#include "setup/install_layout.h"
#include "setup/setup.h"
#include "setup/win32_handles.h"

namespace hv::setup {

bool is_elevated() {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) {
        return false;
    }
    const UniqueHandle token(opened);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    // A token that cannot be queried counts as not elevated.
    return GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof(elevation), &size) &&
           elevation.TokenIsElevated != 0;
}

void launch(const std::wstring& executable, const std::wstring& arguments) {
    std::wstring command_line = wide(launch_command_line(utf16(executable), utf16(arguments)));
    const std::wstring folder = parent_directory(executable);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    // CreateProcessW may modify the command-line buffer, so it gets a writable copy.
    if (!CreateProcessW(executable.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, folder.c_str(), &startup, &started)) {
        return;
    }
    // This lets the started process bring its window to the front. Both handles are closed right
    // away because the child is not waited for.
    AllowSetForegroundWindow(started.dwProcessId);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

void restrict_dll_search() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace hv::setup
