// Which virtual keys the keyboard sends with the E0 prefix.
#include <gtest/gtest.h>

#include "settings/extended_key.h"

namespace hv {
namespace {

// One key: its name, used for the test's name and in failure messages, its Windows virtual-key
// code, and whether the E0 prefix is expected.
struct ExtendedCase {
    const char* name;
    std::uint32_t vk;
    bool extended;
};

// GoogleTest prints a failing parameter through PrintTo, so the key's name shows instead of the
// struct's raw bytes.
void PrintTo(const ExtendedCase& c, std::ostream* os) {
    *os << c.name;
}

// The left and right Shift, Ctrl and Alt keys have codes apart from the generic 16, 17 and 18. Of
// the modifiers, only the right Ctrl, the right Alt and the two Windows keys expect the prefix.
const ExtendedCase extended_cases[] = {
    {"RightCtrl", 163, true},
    {"RightAlt", 165, true},
    {"LeftWin", 91, true},
    {"RightWin", 92, true},
    {"Apps", 93, true},
    {"PageUp", 33, true},
    {"PageDown", 34, true},
    {"End", 35, true},
    {"Home", 36, true},
    {"Left", 37, true},
    {"Up", 38, true},
    {"Right", 39, true},
    {"Down", 40, true},
    {"Insert", 45, true},
    {"Delete", 46, true},
    {"PrintScreen", 44, true},
    {"Break", 3, true},
    {"NumLock", 144, true},
    {"NumpadDivide", 111, true},
    {"VolumeUp", 175, true},
    {"BrowserBack", 166, true},
    {"LaunchApp2", 183, true},
    // Right Shift is scan code 0x36 alone; the left keys and the keypad's digits are plain too.
    {"RightShift", 161, false},
    {"LeftShift", 160, false},
    {"LeftCtrl", 162, false},
    {"LeftAlt", 164, false},
    {"GenericShift", 16, false},
    {"GenericCtrl", 17, false},
    {"GenericAlt", 18, false},
    {"Numpad7", 103, false},
    {"NumpadMultiply", 106, false},
    {"Pause", 19, false},
    {"Backspace", 8, false},
    {"Enter", 13, false},
    {"Space", 32, false},
    {"A", 65, false},
    {"Semicolon", 186, false},
    {"OemPlus", 187, false},
    {"ScrollLock", 145, false},
    {"CapsLock", 20, false},
};

class ExtendedKeyTest : public ::testing::TestWithParam<ExtendedCase> {};

TEST_P(ExtendedKeyTest, MatchesTheKeyboardsPrefix) {
    EXPECT_EQ(is_extended_key(GetParam().vk), GetParam().extended);
}

// Each case's name becomes its test's name, so the names must stay unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Keys, ExtendedKeyTest, ::testing::ValuesIn(extended_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hv
