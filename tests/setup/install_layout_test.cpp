/*
 * Checks the installer's pure text builders: uninstall registry values, quoted command lines,
 * set-aside names, parent folders and console error lines. None of them touches the system, so
 * each result is compared with exact strings.
 */
#include "setup/install_layout.h"

#include <gtest/gtest.h>

#include "setup/console_text.h"

namespace hv::setup {
namespace {

TEST(UninstallEntry, TenValuesInOrderPointingIntoTheInstallFolder) {
    using enum RegistryValue::Type;
    const std::vector<RegistryValue> values = uninstall_values(u"C:\\Program Files\\Halverin");
    struct Expected {
        std::u16string_view name;
        RegistryValue::Type type;
        std::u16string_view text;
        std::uint32_t number;
    };
    // Only the icon, install location and uninstall command depend on the folder passed in; the
    // last two entries are numbers equal to 1.
    const Expected expected[] = {
        {u"DisplayName", String, u"Halverin", 0},
        {u"DisplayVersion", String, u"0.2.0", 0},
        {u"Publisher", String, u"Edrinvale", 0},
        {u"URLInfoAbout", String, u"https://halverin.edrinvale.com", 0},
        {u"HelpLink", String, u"https://github.com/edrinvale", 0},
        {u"DisplayIcon", String, u"C:\\Program Files\\Halverin\\Halverin.exe", 0},
        {u"InstallLocation", String, u"C:\\Program Files\\Halverin", 0},
        {u"UninstallString", String, u"\"C:\\Program Files\\Halverin\\Halverin.exe\" --uninstall",
         0},
        {u"NoModify", Dword, u"", 1},
        {u"NoRepair", Dword, u"", 1},
    };
    ASSERT_EQ(values.size(), std::size(expected));
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(values[i].name, expected[i].name);
        EXPECT_EQ(values[i].type, expected[i].type);
        // A value carries both text and number fields; only the one matching its type is compared.
        if (expected[i].type == String) {
            EXPECT_EQ(values[i].text, expected[i].text);
        } else {
            EXPECT_EQ(values[i].number, expected[i].number);
        }
    }
}

TEST(CommandLines, PathIsQuotedAndFollowedByABlankAndTheArguments) {
    EXPECT_EQ(run_value_text(u"C:\\Program Files\\Halverin\\Halverin.exe"),
              u"\"C:\\Program Files\\Halverin\\Halverin.exe\" --tray");
    EXPECT_EQ(launch_command_line(u"C:\\A B\\x.exe", u"--tray"), u"\"C:\\A B\\x.exe\" --tray");
    // The blank stays when there are no arguments.
    EXPECT_EQ(launch_command_line(u"C:\\A B\\x.exe", u""), u"\"C:\\A B\\x.exe\" ");
}

TEST(SetAside, TicksAndOldExtensionFollowTheFullName) {
    EXPECT_EQ(set_aside_path(u"C:\\P\\Halverin.exe", 123456789),
              u"C:\\P\\Halverin.exe.123456789.old");
    // The largest 64-bit tick count still prints in full as 20 decimal digits.
    EXPECT_EQ(set_aside_path(u"x", 18446744073709551615ull), u"x.18446744073709551615.old");
}

TEST(ParentDirectory, CutsAtTheLastBackslashOrSlash) {
    struct Case {
        std::u16string_view path, expected;
    };
    // The cut falls at whichever of backslash or slash comes last, so C:\mixed/sep\file keeps
    // C:\mixed/sep. A trailing separator leaves the folder itself, and a path with no separator,
    // or an empty one, comes back as given.
    const Case cases[] = {
        {u"C:\\Program Files\\Halverin\\Halverin.exe", u"C:\\Program Files\\Halverin"},
        {u"C:/Users/me/Downloads/HalverinSetup.exe", u"C:/Users/me/Downloads"},
        {u"C:\\mixed/sep\\file", u"C:\\mixed/sep"},
        {u"C:\\file.exe", u"C:"},
        {u"folder\\", u"folder"},
        {u"no-separator.exe", u"no-separator.exe"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parent_directory(c.path), c.expected);
    }
}

TEST(ConsoleLines, CopyFailureGivesTheWindowsErrorInDecimal) {
    EXPECT_EQ(copy_failed_line(5), u"Could not copy Halverin.exe (error 5).");
    // The code prints as unsigned decimal, so 0x80070020 appears as 2147942432 rather than as hex
    // or a negative number.
    EXPECT_EQ(copy_failed_line(0x80070020u), u"Could not copy Halverin.exe (error 2147942432).");
    EXPECT_EQ(notices_failed_line(5), u"Could not write NOTICES.txt (error 5).");
}

}  // namespace
}  // namespace hv::setup
