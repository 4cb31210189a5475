/*
 * Process-level helpers: one checks whether this process's token is elevated, one starts the
 * program with its own folder as working directory without waiting for it, one reruns this
 * executable elevated and waits for its exit code, and one limits default DLL searches to the
 * system folder.
 */
#include <windows.h>
#include <shellapi.h>

#include "win32/owned_handles.h"
#include "setup/install_layout.h"
#include "setup/win32/setup.h"
#include "win32/wide_text.h"

namespace hv::setup {

bool is_elevated() {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) {
        return false;
    }
    const OwnedHandle token(opened);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    // Any failure to open or read the token counts as not elevated.
    return GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof(elevation), &size) &&
           elevation.TokenIsElevated != 0;
}

void launch(const std::wstring& executable, const std::wstring& arguments) {
    std::wstring command_line =
        wide(launch_command_line(from_wide(executable), from_wide(arguments)));
    const std::wstring folder = parent_directory(executable);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(executable.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, folder.c_str(), &startup, &started)) {
        return;
    }
    // Lets the started program bring its window to the front. Both handles are closed at once, so
    // the caller never waits on it.
    AllowSetForegroundWindow(started.dwProcessId);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

ElevatedRun run_elevated_copy(std::u16string_view argument, int show) {
    const std::wstring file = module_path();
    const std::wstring parameters = wide(argument);
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof(execute);
    // NOCLOSEPROCESS hands back the process handle to wait on, and NOASYNC makes the launch finish
    // before the call returns.
    execute.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC;
    execute.lpVerb = L"runas";
    execute.lpFile = file.c_str();
    execute.lpParameters = parameters.c_str();
    execute.nShow = show;
    if (!ShellExecuteExW(&execute)) {
        // A failed launch, such as a declined elevation prompt, is reported as not started, with
        // its error code.
        return {false, GetLastError()};
    }
    if (execute.hProcess == nullptr) {
        // Nothing to wait for or ask: taken as a copy that failed.
        return {true, 1};
    }
    const OwnedHandle process(execute.hProcess);
    WaitForSingleObject(process.get(), INFINITE);
    // Stays 1 if GetExitCodeProcess fails.
    DWORD exit_code = 1;
    GetExitCodeProcess(process.get(), &exit_code);
    return {true, exit_code};
}

void restrict_dll_search() {
    // Affects later loads anywhere in the process that pass no search flags of their own: only the
    // system folder is searched.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace hv::setup
