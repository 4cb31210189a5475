// Switch-key detection alone: key scripts for each switch key choice, and how many times each
// switches. The modifiers held at a key-down are those the script pressed before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_names.h"
#include "typer/key_codes.h"
#include "typer/modifier_sides.h"
#include "typer/switch_key.h"

namespace hv::typer::testing {
namespace {

// One event: "+LCtrl" pressed, "-LCtrl" released, "Z" pressed and released, "Click" a mouse
// button, "Unseen" keys the hook could not see (the secure desktop after Win+L).
using Script = std::vector<std::string>;

// One parameterised case: the name becomes the test's name, the choice and the two custom fields
// fill Settings, and capturing is passed to every key_down as while a custom key is being
// recorded; the custom fields matter only for Custom.
struct SwitchCase {
    const char* name;
    SwitchKeyChoice choice;
    Script script;
    int switches;
    bool capturing = false;
    std::uint32_t custom_mods = 0;
    std::uint32_t custom_vk = 0;
};

// Lets googletest print a failing case by its name instead of as raw bytes; it is found by
// argument-dependent lookup in this namespace.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

// Looks the name up by trying every code from 1 to 255 against key_name, first match wins; an
// unknown name records a failure and returns 0, so the run goes on but the test fails.
std::uint8_t key_named(const std::string& name) {
    for (int code = 1; code < 256; ++code) {
        if (key_name(static_cast<std::uint16_t>(code)) == name) {
            return static_cast<std::uint8_t>(code);
        }
    }
    ADD_FAILURE() << "no key is named " << name;
    return 0;
}

// Folds held sides into the mask flags: either side of a pair sets the same flag, so right Alt
// with Z counts as Alt+Z just as left Alt does.
std::uint32_t mask_of(ModifierSides held) {
    return ((held & sides::ctrl) != 0 ? ModCtrl : 0u) | ((held & sides::alt) != 0 ? ModAlt : 0u) |
           ((held & sides::shift) != 0 ? ModShift : 0u) | ((held & sides::win) != 0 ? ModWin : 0u);
}

// Runs the script the way the decision hands events in; returns the switches.
int run(const SwitchCase& c) {
    Settings settings;
    settings.switch_key = c.choice;
    settings.custom_key_mods = c.custom_mods;
    settings.custom_key_vk = c.custom_vk;
    // One detector lives across the whole script, so a pair armed early is still pending at a
    // later release.
    CtrlShiftSwitch ctrl_shift;
    ModifierSides held = 0;
    int switches = 0;
    // The mask is taken before the key's own bit is added, so pressing LShift while LCtrl is held
    // hands in only Ctrl; every key reaches the detector, but only a non-modifier key can make a
    // combination.
    const auto down = [&](std::uint8_t key) {
        const std::uint32_t mask = mask_of(held);
        ctrl_shift.key_down(settings.switch_key, key, mask, c.capturing);
        held |= side_bit(key);
        if (!is_modifier_key(key) && is_switch_combination(settings, key, mask)) {
            ++switches;
        }
    };
    // The bit is cleared first, then the detector decides; a true from key_up is where Ctrl+Shift
    // switches, at the first release of the pair.
    const auto up = [&](std::uint8_t key) {
        held &= static_cast<ModifierSides>(~side_bit(key));
        if (ctrl_shift.key_up(key)) {
            ++switches;
        }
    };
    for (const std::string& event : c.script) {
        // A click and unseen keys both cancel a pending Ctrl+Shift, which is why both such scripts
        // expect no switch.
        if (event == "Click" || event == "Unseen") {
            ctrl_shift.cancel();
        } else if (event[0] == '+') {
            down(key_named(event.substr(1)));
        } else if (event[0] == '-') {
            up(key_named(event.substr(1)));
        } else {
            // A bare name is a full tap: pressed with the current modifiers, then released.
            down(key_named(event));
            up(key_named(event));
        }
    }
    return switches;
}

using enum SwitchKeyChoice;

const SwitchCase switch_cases[] = {
    // Ctrl+Shift: at the first release of the pair, only when nothing came between.
    {"CtrlThenShift", CtrlShift, {"+LCtrl", "+LShift", "-LShift", "-LCtrl"}, 1},
    {"ShiftThenCtrl", CtrlShift, {"+LShift", "+LCtrl", "-LCtrl", "-LShift"}, 1},
    {"RightHand", CtrlShift, {"+RShift", "+RCtrl", "-RCtrl", "-RShift"}, 1},
    {"MixedHands", CtrlShift, {"+LCtrl", "+RShift", "-RShift", "-LCtrl"}, 1},
    {"NotAtThePress", CtrlShift, {"+LCtrl", "+LShift"}, 0},
    {"ALetterBetweenIsAShortcut", CtrlShift, {"+LCtrl", "+LShift", "T", "-LShift", "-LCtrl"}, 0},
    {"ReleasingWithoutTheOtherArmsNothing",
     CtrlShift,
     {"+LCtrl", "-LCtrl", "+LShift", "-LShift"},
     0},
    {"PressedAgainAfterALetterArmsAgain",
     CtrlShift,
     {"+LCtrl", "+LShift", "T", "-LShift", "+LShift", "-LShift", "-LCtrl"},
     1},
    {"WinMakesItAWindowsShortcut",
     CtrlShift,
     {"+LWin", "+LCtrl", "+LShift", "-LShift", "-LCtrl", "-LWin"},
     0},
    {"AltMakesItAnotherShortcut",
     CtrlShift,
     {"+LAlt", "+LCtrl", "+LShift", "-LShift", "-LCtrl", "-LAlt"},
     0},
    {"AClickBetweenExtendsASelection",
     CtrlShift,
     {"+LCtrl", "+LShift", "Click", "-LShift", "-LCtrl"},
     0},
    {"KeysUnseenBetween", CtrlShift, {"+LCtrl", "+LShift", "Unseen", "-LShift", "-LCtrl"}, 0},
    {"WhileCapturingARecordedKey", CtrlShift, {"+LCtrl", "+LShift", "-LShift", "-LCtrl"}, 0, true},
    {"TwiceSwitchesTwice",
     CtrlShift,
     {"+LCtrl", "+LShift", "-LShift", "-LCtrl", "+LCtrl", "+LShift", "-LCtrl", "-LShift"},
     2},
    {"CtrlShiftWhenAltZIsChosen", AltZ, {"+LCtrl", "+LShift", "-LShift", "-LCtrl"}, 0},
    // Combinations: at the key-down, with exactly their modifiers.
    {"AltZ", AltZ, {"+LAlt", "Z", "-LAlt"}, 1},
    {"RightAltZ", AltZ, {"+RAlt", "Z", "-RAlt"}, 1},
    {"ZAlone", AltZ, {"Z"}, 0},
    {"AltShiftZIsNotAltZ", AltZ, {"+LAlt", "+LShift", "Z", "-LShift", "-LAlt"}, 0},
    {"AltShiftZ", AltShiftZ, {"+LShift", "+LAlt", "Z", "-LAlt", "-LShift"}, 1},
    {"AltZIsNotAltShiftZ", AltShiftZ, {"+LAlt", "Z", "-LAlt"}, 0},
    {"Recorded",
     Custom,
     {"+LCtrl", "+LAlt", "V", "-LAlt", "-LCtrl"},
     1,
     false,
     ModCtrl | ModAlt,
     'V'},
    {"RecordedNeedsItsExactModifiers",
     Custom,
     {"+LCtrl", "+LAlt", "+LShift", "V"},
     0,
     false,
     ModCtrl | ModAlt,
     'V'},
    {"RecordedWithoutCtrlAltOrWinNeverSwitches", Custom, {"+LShift", "A"}, 0, false, ModShift, 'A'},
};

class SwitchKeyTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchKeyTest, SwitchesAsOftenAsTheScriptSays) {
    EXPECT_EQ(run(GetParam()), GetParam().switches);
}

// Names the instances after each case, so the names must stay unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, SwitchKeyTest, ::testing::ValuesIn(switch_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hv::typer::testing
