/*
 * Builds the texts an installation writes: the Uninstall entry's values, the Run command that
 * starts the tray mode, and names for files moved aside. Every command line goes through
 * launch_command_line, so the executable is quoted and followed by one blank and the arguments.
 */
#include "setup/install_layout.h"

#include <string>

#include "setup/product.h"

namespace hv::setup {

namespace {

std::u16string quoted(std::u16string_view path) {
    std::u16string text = u"\"";
    text.append(path);
    text.append(u"\"");
    return text;
}

std::u16string executable_in(std::u16string_view folder) {
    std::u16string path(folder);
    path.append(u"\\");
    path.append(executable_name);
    return path;
}

// std::to_string yields ASCII digits, so widening them char by char is exact.
std::u16string decimal(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::vector<RegistryValue> uninstall_values(std::u16string_view install_folder) {
    using enum RegistryValue::Type;
    // This is built once because DisplayIcon and UninstallString both name the executable inside
    // the install folder.
    const std::u16string executable = executable_in(install_folder);
    return {
        {u"DisplayName", String, std::u16string(product_name), 0},
        {u"DisplayVersion", String, std::u16string(product_version), 0},
        {u"Publisher", String, std::u16string(publisher), 0},
        {u"URLInfoAbout", String, std::u16string(product_site_url), 0},
        {u"HelpLink", String, std::u16string(author_profile_url), 0},
        {u"DisplayIcon", String, executable, 0},
        {u"InstallLocation", String, std::u16string(install_folder), 0},
        {u"UninstallString", String, launch_command_line(executable, uninstall_argument), 0},
        {u"NoModify", Dword, {}, 1},
        {u"NoRepair", Dword, {}, 1},
    };
}

std::u16string run_value_text(std::u16string_view executable_path) {
    return launch_command_line(executable_path, tray_argument);
}

// Quoting keeps a path with spaces as one token. For example, C:\Program
// Files\Halverin\Halverin.exe with --tray becomes "C:\Program Files\Halverin\Halverin.exe" --tray.
std::u16string launch_command_line(std::u16string_view executable, std::u16string_view arguments) {
    std::u16string line = quoted(executable);
    line.append(u" ");
    line.append(arguments);
    return line;
}

// For example, C:\x\Halverin.exe with ticks 42 gives C:\x\Halverin.exe.42.old. Different tick
// values give different names for the same file.
std::u16string set_aside_path(std::u16string_view path, std::uint64_t ticks) {
    std::u16string aside(path);
    aside.append(u".");
    aside.append(decimal(ticks));
    aside.append(u".old");
    return aside;
}

std::u16string_view parent_directory(std::u16string_view path) {
    // Both separators count. A path ending in a separator yields everything before it, and a bare
    // file name comes back whole, not empty.
    const std::size_t last = path.find_last_of(u"\\/");
    return last == std::u16string_view::npos ? path : path.substr(0, last);
}

}  // namespace hv::setup
