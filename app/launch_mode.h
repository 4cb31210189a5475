#pragma once

#include <string_view>

namespace hv::app {

// The things one executable can be, chosen at start from its first argument and its name.
enum class LaunchMode {
    Install,         // "--install": copy into place and register
    Uninstall,       // "--uninstall": remove everything again
    SetupDialog,     // no argument, and a file name containing "setup": the setup dialog
    Resident,        // the typing program, opening its settings window
    ResidentInTray,  // "--tray": the typing program without a window (start at sign-in)
    Notices,         // "--notices": print the notices of the data built into the program
    // "--convert-clipboard": convert the clipboard's text to Unicode, then end
    ConvertClipboard,
};

// Only the first argument counts, compared exactly (case-sensitive, whole argument); the
// executable's path decides between the setup dialog and the resident program when it is empty.
LaunchMode launch_mode_for(std::u16string_view first_argument, std::u16string_view module_path);

// True when the file name part of the path contains "setup" in any letter case.
bool is_setup_file_name(std::u16string_view module_path);

}  // namespace hv::app
