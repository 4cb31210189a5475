/*
 * Carries out the chosen launch mode. Install, uninstall and the setup dialog only report that
 * setup is not part of this build, and end with exit code 1. The resident modes call run, with
 * false for ResidentInTray and true for Resident.
 */
#include "app/launch.h"

#include <windows.h>

#include "app/resident.h"

namespace hv::app {

namespace {

// The setup modes are not part of this build yet: say so instead of pretending to work.
int setup_mode_unavailable(const wchar_t* what) {
    const wchar_t* text = L"Halverin: installing and uninstalling are not part of this build.";
    // The setup dialog, started without an argument, reports in a message box, and the
    // command-line modes report on the console.
    if (what == nullptr) {
        MessageBoxW(nullptr, text, L"Halverin", MB_ICONINFORMATION);
        return 1;
    }
    // The text appears only when the parent process has a console to attach to; otherwise the exit
    // code 1 is the only report.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
        DWORD written = 0;
        WriteConsoleW(out, what, lstrlenW(what), &written, nullptr);
        WriteConsoleW(out, L": ", 2, &written, nullptr);
        WriteConsoleW(out, text, lstrlenW(text), &written, nullptr);
        WriteConsoleW(out, L"\r\n", 2, &written, nullptr);
    }
    return 1;
}

}  // namespace

int run_launch_mode(LaunchMode mode) {
    switch (mode) {
        case LaunchMode::Install:
            return setup_mode_unavailable(L"--install");
        case LaunchMode::Uninstall:
            return setup_mode_unavailable(L"--uninstall");
        case LaunchMode::SetupDialog:
            return setup_mode_unavailable(nullptr);
        case LaunchMode::ResidentInTray:
            return run(false);
        case LaunchMode::Resident:
            break;
    }
    return run(true);
}

}  // namespace hv::app
