/*
 * Picks the launch mode from the exact first argument, or, when there is none, from whether the
 * executable's file name contains "setup".
 */
#include "app/launch_mode.h"

#include <algorithm>
#include <string>

#include "app/clipboard_conversion.h"
#include "setup/install_layout.h"

namespace hv::app {

namespace {

// Only ASCII capitals matter here: no other capital letter lower-cases to one of "setup".
char16_t ascii_lower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

}  // namespace

bool is_setup_file_name(std::u16string_view module_path) {
    // Only the part after the last slash or backslash counts, so a folder does not:
    // C:\Setup\tool.exe gives tool.exe, which does not match.
    const auto slash = module_path.find_last_of(u"\\/");
    std::u16string_view name =
        slash == std::u16string_view::npos ? module_path : module_path.substr(slash + 1);
    std::u16string lower(name);
    // MySetup.EXE lower-cases to mysetup.exe, which contains "setup".
    std::transform(lower.begin(), lower.end(), lower.begin(), ascii_lower);
    return lower.find(u"setup") != std::u16string::npos;
}

LaunchMode launch_mode_for(std::u16string_view first_argument, std::u16string_view module_path) {
    if (first_argument == setup::install_argument) {
        return LaunchMode::Install;
    }
    if (first_argument == setup::uninstall_argument) {
        return LaunchMode::Uninstall;
    }
    if (first_argument == setup::notices_argument) {
        return LaunchMode::Notices;
    }
    if (first_argument == convert_clipboard_argument) {
        return LaunchMode::ConvertClipboard;
    }
    // The file name decides only when there is no argument, so setup.exe --tray still runs in the
    // tray, and any unknown argument gives Resident.
    if (first_argument.empty() && is_setup_file_name(module_path)) {
        return LaunchMode::SetupDialog;
    }
    return first_argument == setup::tray_argument ? LaunchMode::ResidentInTray
                                                  : LaunchMode::Resident;
}

}  // namespace hv::app
