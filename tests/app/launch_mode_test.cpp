/*
 * Checks launch_mode_for against a table of first arguments and module paths. The cases show that
 * only the exact, case-sensitive spellings of --install, --uninstall, --tray, --notices and
 * --convert-clipboard pick their own modes, whatever the path. Any other non-empty argument gives
 * Resident. With an empty argument, a file name containing "setup" in any case gives SetupDialog,
 * and any other gives Resident. Only the last path component, extension included, is searched,
 * with either slash separating components.
 */
#include "app/launch_mode.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace hv::app {
namespace {

struct LaunchCase {
    std::u16string argument;
    std::u16string module_path;
    LaunchMode expected;
};

// Gives failure messages the mode's name instead of its raw value.
void PrintTo(LaunchMode mode, std::ostream* os) {
    switch (mode) {
        case LaunchMode::Install:
            *os << "Install";
            return;
        case LaunchMode::Uninstall:
            *os << "Uninstall";
            return;
        case LaunchMode::SetupDialog:
            *os << "SetupDialog";
            return;
        case LaunchMode::Resident:
            *os << "Resident";
            return;
        case LaunchMode::ResidentInTray:
            *os << "ResidentInTray";
            return;
        case LaunchMode::Notices:
            *os << "Notices";
            return;
        case LaunchMode::ConvertClipboard:
            *os << "ConvertClipboard";
            return;
    }
    *os << "LaunchMode " << static_cast<int>(mode);
}

// Prints a case as, for example, the quoted "--tray", then " in " and the quoted path, then "->
// ResidentInTray".
void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.argument) << " in " << ::testing::PrintToString(c.module_path)
        << " -> ";
    PrintTo(c.expected, os);
}

class LaunchModeTest : public ::testing::TestWithParam<LaunchCase> {};

// Each case runs once, with its argument and module path passed unchanged.
TEST_P(LaunchModeTest, PicksTheModeFromTheFirstArgumentAndTheFileName) {
    const LaunchCase& c = GetParam();
    EXPECT_EQ(launch_mode_for(c.argument, c.module_path), c.expected);
}

// The file name here contains no "setup", so an empty argument gives Resident.
const std::u16string installed = u"C:\\Program Files\\Halverin\\Halverin.exe";
// "SETUP" in capitals still counts, so an empty argument here gives SetupDialog.
const std::u16string downloaded = u"C:\\Users\\an\\Downloads\\Halverin-SETUP.exe";

INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchModeTest,
    ::testing::Values(
        LaunchCase{u"--install", installed, LaunchMode::Install},
        LaunchCase{u"--uninstall", installed, LaunchMode::Uninstall},
        LaunchCase{u"--install", downloaded, LaunchMode::Install},
        // Only the exact spelling counts: other case, trailing blank or prefix start the program.
        LaunchCase{u"--Install", installed, LaunchMode::Resident},
        LaunchCase{u"--install ", installed, LaunchMode::Resident},
        LaunchCase{u"-install", installed, LaunchMode::Resident},
        LaunchCase{u"--uninstall2", installed, LaunchMode::Resident},
        LaunchCase{u"", installed, LaunchMode::Resident},
        LaunchCase{u"--tray", installed, LaunchMode::ResidentInTray},
        LaunchCase{u"--TRAY", installed, LaunchMode::Resident},
        LaunchCase{u"", downloaded, LaunchMode::SetupDialog},
        LaunchCase{u"--tray", downloaded, LaunchMode::ResidentInTray},
        LaunchCase{u"--settings", downloaded, LaunchMode::Resident},
        LaunchCase{u"--notices", installed, LaunchMode::Notices},
        LaunchCase{u"--notices", downloaded, LaunchMode::Notices},
        LaunchCase{u"--NOTICES", installed, LaunchMode::Resident},
        LaunchCase{u"--notice", installed, LaunchMode::Resident},
        LaunchCase{u"--convert-clipboard", installed, LaunchMode::ConvertClipboard},
        LaunchCase{u"--convert-clipboard", downloaded, LaunchMode::ConvertClipboard},
        LaunchCase{u"--Convert-Clipboard", installed, LaunchMode::Resident},
        // A folder called setup does not make the file a setup program.
        LaunchCase{u"", u"C:\\setup\\Halverin.exe", LaunchMode::Resident},
        LaunchCase{u"", u"D:/Setup Files/halverin.exe", LaunchMode::Resident},
        LaunchCase{u"", u"D:/tools/halverin_setup.exe", LaunchMode::SetupDialog},
        // The extension is part of the name that is searched.
        LaunchCase{u"", u"C:\\x\\halverin.setup", LaunchMode::SetupDialog},
        LaunchCase{u"", u"HalverinSetUp.exe", LaunchMode::SetupDialog},
        LaunchCase{u"", u"C:\\x\\set-up.exe", LaunchMode::Resident}));

}  // namespace
}  // namespace hv::app
