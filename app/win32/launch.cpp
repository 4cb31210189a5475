#include "app/win32/launch.h"

#include <windows.h>

#include "app/win32/clipboard.h"
#include "app/win32/resident.h"
#include "setup/win32/setup.h"

namespace hv::app {

namespace {

// The installer and uninstaller print their progress, and --notices its text, to the console they
// were started from, if any; started through an elevation prompt they have none and print nothing.
int run_with_parent_console(int (*mode)()) {
    AttachConsole(ATTACH_PARENT_PROCESS);
    return mode();
}

}  // namespace

int run_launch_mode(LaunchMode mode) {
    switch (mode) {
        case LaunchMode::Install:
            return run_with_parent_console(setup::install);
        case LaunchMode::Uninstall:
            return run_with_parent_console(setup::uninstall);
        case LaunchMode::Notices:
            return run_with_parent_console(setup::print_notices);
        case LaunchMode::ConvertClipboard:
            return run_with_parent_console(run_convert_clipboard);
        case LaunchMode::SetupDialog:
            return setup::run_setup_dialog();
        case LaunchMode::ResidentInTray:
            return run(false);
        case LaunchMode::Resident:
            break;
    }
    return run(true);
}

}  // namespace hv::app
