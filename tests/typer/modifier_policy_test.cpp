// The modifiers sent around a job whose modifiers the system does not hold as they were typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_names.h"
#include "typer/modifier_policy.h"

namespace hv::typer::testing {
namespace {

constexpr ModifierSides l_shift = 0x01, r_shift = 0x02, l_ctrl = 0x04, r_ctrl = 0x08, l_alt = 0x10,
                        r_alt = 0x20, l_win = 0x40, r_win = 0x80;

struct PolicyCase {
    const char* name;
    ModifierSides typed_with;
    ModifierSides held_now;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

void PrintTo(const PolicyCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> names(const std::vector<KeyStroke>& strokes) {
    std::vector<std::string> out;
    for (const KeyStroke& stroke : strokes) {
        out.push_back(stroke_name(stroke));
    }
    return out;
}

// Held then only: pressed before, released after behind a guard (the key between may be text
// alone). Held now only: released before behind a guard, pressed after and followed by a guard.
// Held both times: nothing.
const PolicyCase policy_cases[] = {
    {"LeftShiftThen", l_shift, 0, {"+LShift"}, {"Guard", "-LShift"}},
    {"LeftShiftNow", 0, l_shift, {"Guard", "-LShift"}, {"+LShift", "Guard"}},
    {"LeftShiftBoth", l_shift, l_shift, {}, {}},
    {"RightShiftThen", r_shift, 0, {"+RShift"}, {"Guard", "-RShift"}},
    {"RightShiftNow", 0, r_shift, {"Guard", "-RShift"}, {"+RShift", "Guard"}},
    {"RightShiftBoth", r_shift, r_shift, {}, {}},
    {"LeftCtrlThen", l_ctrl, 0, {"+LCtrl"}, {"Guard", "-LCtrl"}},
    {"LeftCtrlNow", 0, l_ctrl, {"Guard", "-LCtrl"}, {"+LCtrl", "Guard"}},
    {"LeftCtrlBoth", l_ctrl, l_ctrl, {}, {}},
    {"RightCtrlThen", r_ctrl, 0, {"+RCtrl"}, {"Guard", "-RCtrl"}},
    {"RightCtrlNow", 0, r_ctrl, {"Guard", "-RCtrl"}, {"+RCtrl", "Guard"}},
    {"RightCtrlBoth", r_ctrl, r_ctrl, {}, {}},
    {"LeftAltThen", l_alt, 0, {"+LAlt"}, {"Guard", "-LAlt"}},
    {"LeftAltNow", 0, l_alt, {"Guard", "-LAlt"}, {"+LAlt", "Guard"}},
    {"LeftAltBoth", l_alt, l_alt, {}, {}},
    {"RightAltThen", r_alt, 0, {"+RAlt"}, {"Guard", "-RAlt"}},
    {"RightAltNow", 0, r_alt, {"Guard", "-RAlt"}, {"+RAlt", "Guard"}},
    {"RightAltBoth", r_alt, r_alt, {}, {}},
    {"LeftWinThen", l_win, 0, {"+LWin"}, {"Guard", "-LWin"}},
    {"LeftWinNow", 0, l_win, {"Guard", "-LWin"}, {"+LWin", "Guard"}},
    {"LeftWinBoth", l_win, l_win, {}, {}},
    {"RightWinThen", r_win, 0, {"+RWin"}, {"Guard", "-RWin"}},
    {"RightWinNow", 0, r_win, {"Guard", "-RWin"}, {"+RWin", "Guard"}},
    {"RightWinBoth", r_win, r_win, {}, {}},
    {"NothingEitherTime", 0, 0, {}, {}},
    // The other side of the same kind does not stand in for the side typed with.
    {"LeftCtrlThenRightCtrlNow",
     l_ctrl,
     r_ctrl,
     {"Guard", "-RCtrl", "+LCtrl"},
     {"Guard", "-LCtrl", "+RCtrl", "Guard"}},
    {"ShiftKeptAltAndWinSwapped",
     l_shift | l_alt,
     l_shift | r_win,
     {"Guard", "-RWin", "+LAlt"},
     {"Guard", "-LAlt", "+RWin", "Guard"}},
    {"EveryKeyNowNoneThen",
     0,
     0xFF,
     {"Guard", "-LShift", "-RShift", "-LCtrl", "-RCtrl", "-LAlt", "-RAlt", "-LWin", "-RWin"},
     {"+LShift", "+RShift", "+LCtrl", "+RCtrl", "+LAlt", "+RAlt", "+LWin", "+RWin", "Guard"}},
};

class ModifierPolicyTest : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(ModifierPolicyTest, SetsTheTypedModifiersAndPutsBackTheHeldOnes) {
    const PolicyCase& c = GetParam();
    const ModifierFixup fixup = modifier_fixup(c.typed_with, c.held_now);
    EXPECT_EQ(names(fixup.before), c.before);
    EXPECT_EQ(names(fixup.after), c.after);
}

INSTANTIATE_TEST_SUITE_P(Sides, ModifierPolicyTest, ::testing::ValuesIn(policy_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hv::typer::testing
