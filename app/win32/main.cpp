#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <string>

#include "app/win32/launch.h"
#include "app/launch_mode.h"
#include "win32/wide_text.h"
#include "setup/win32/setup.h"

namespace {

// The first command-line argument, or empty; the rest of the command line plays no part.
std::u16string first_argument() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return {};
    }
    std::u16string first = count >= 2 ? hv::from_wide(arguments[1]) : u"";
    LocalFree(arguments);
    return first;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Before anything can load a library by name: COM, the shell, the settings window.
    hv::setup::restrict_dll_search();
    const std::u16string argument = first_argument();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int exit_code = hv::app::run_launch_mode(
        hv::app::launch_mode_for(argument, hv::from_wide(hv::setup::module_path().c_str())));
    CoUninitialize();
    return exit_code;
}
