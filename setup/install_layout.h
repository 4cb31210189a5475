#pragma once

// Where an installation puts things and what it writes there. Portable: paths and values as text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hv::setup {

inline constexpr std::u16string_view install_folder_name = u"Halverin";
inline constexpr std::u16string_view executable_name = u"Halverin.exe";
inline constexpr std::u16string_view shortcut_name = u"Halverin.lnk";
// Beside the executable: the notices of the data built into it (engine/data_notices.h).
inline constexpr std::u16string_view notices_name = u"NOTICES.txt";
inline constexpr std::u16string_view shortcut_description =
    u"Halverin - Vietnamese typing (Telex, VNI)";

// Under HKEY_LOCAL_MACHINE, 64-bit view.
inline constexpr std::u16string_view uninstall_key_path =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Halverin";
// Under HKEY_CURRENT_USER.
inline constexpr std::u16string_view run_key_path =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr std::u16string_view run_value_name = u"Halverin";

// The window class of the resident program's main window, which the installer asks to close.
inline constexpr std::u16string_view main_window_class = u"HalverinApp";

// The arguments that pick a launch mode.
inline constexpr std::u16string_view install_argument = u"--install";
inline constexpr std::u16string_view uninstall_argument = u"--uninstall";
inline constexpr std::u16string_view tray_argument = u"--tray";
inline constexpr std::u16string_view notices_argument = u"--notices";

struct RegistryValue {
    enum class Type { String, Dword };
    std::u16string_view name;
    Type type;
    std::u16string text;   // for String
    std::uint32_t number;  // for Dword
};

// The ten values of the Uninstall entry, in the order they are written.
std::vector<RegistryValue> uninstall_values(std::u16string_view install_folder);

// The Run value that starts the executable in the tray at sign-in: "<path>" --tray.
std::u16string run_value_text(std::u16string_view executable_path);

// "<executable>" followed by a blank and the arguments (the blank also when they are empty).
std::u16string launch_command_line(std::u16string_view executable, std::u16string_view arguments);

// Where a file in use is moved aside: <path>.<ticks>.old.
std::u16string set_aside_path(std::u16string_view path, std::uint64_t ticks);

// The folder part of a path: everything before the last backslash or slash, or the whole path
// when it has neither.
std::u16string_view parent_directory(std::u16string_view path);

}  // namespace hv::setup
