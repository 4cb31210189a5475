#pragma once

// The lines the installer and uninstaller print.

#include <cstdint>
#include <string>
#include <string_view>

namespace hv::setup {

inline constexpr std::u16string_view not_elevated_line =
    u"Run as administrator (install.bat asks Windows for it).";
inline constexpr std::u16string_view wrong_folder_line =
    u"Run the installer from the build folder (out\\).";
inline constexpr std::u16string_view installing_line = u"Installing Halverin to ";
inline constexpr std::u16string_view done_line = u"Done.";
inline constexpr std::u16string_view removing_line = u"Removing Halverin from ";
inline constexpr std::u16string_view removed_line =
    u"Halverin is removed. Files still in use are deleted at the next restart.";
inline constexpr std::u16string_view old_keyboard_removed_line =
    u"Removed the Halverin Windows keyboard of version 0.1 (Halverin no longer needs it).";

// "Could not copy Halverin.exe (error <code>)." with the Windows error code in decimal.
std::u16string copy_failed_line(std::uint32_t error);
// "Could not write NOTICES.txt (error <code>)." likewise.
std::u16string notices_failed_line(std::uint32_t error);

}  // namespace hv::setup
