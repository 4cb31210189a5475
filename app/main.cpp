/*
 * Starts the executable. It reads the first command-line argument and the executable's path, holds
 * COM in a single-threaded apartment for the whole run, and returns the chosen mode's exit code to
 * Windows.
 */
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <string>

#include "app/launch.h"
#include "app/launch_mode.h"

namespace {

// The first command-line argument, or empty; the rest of the command line plays no part.
std::u16string first_argument() {
    int count = 0;
    // Element 0 is the program itself, so the first argument is element 1, present only when count
    // is at least 2; the array is freed with LocalFree.
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return {};
    }
    std::u16string first =
        count >= 2 ? std::u16string(reinterpret_cast<const char16_t*>(arguments[1])) : u"";
    LocalFree(arguments);
    return first;
}

std::u16string module_path() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return reinterpret_cast<const char16_t*>(path);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::u16string argument = first_argument();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int exit_code =
        hv::app::run_launch_mode(hv::app::launch_mode_for(argument, module_path()));
    CoUninitialize();
    return exit_code;
}
