// The switch key, key capture and the diagnostic log.
#include "decision_harness.h"

namespace hv::typer::testing {
namespace {

// Tests the switch key, key capture and the diagnostic log by driving key-down and key-up events
// through the decision harness. Each test checks the notices posted to the main thread, the guard
// keys sent, the enabled flag in the decision's settings and the lines written to the log.
// Ctrl+Shift switches only when those two keys are pressed alone. The other choices fire on an
// exact modifier mask plus a key, are swallowed, and are followed by one guard key. While a
// capture is armed, the next key is reported instead of acting, and the capture is then disarmed.
// With a busy worker the switch still fires at once, while the switch keys and guard take their
// place in the queue.
Notice switched(bool enabled) {
    return {Notice::Kind::SwitchToggled, enabled ? 1u : 0u, 0};
}

// Key events for the Ctrl+Shift cases: a positive code goes down, a negative one goes up.
struct CtrlShiftCase {
    const char* name;
    std::vector<int> events;
    // How many SwitchToggled notices the events must post.
    int switches;
};

void PrintTo(const CtrlShiftCase& c, std::ostream* os) {
    *os << c.name;
}

// Any other key, or Win or Alt held, cancels the chord. The second chord in the last row releases
// Ctrl first and still switches.
const CtrlShiftCase ctrl_shift_cases[] = {
    {"CtrlThenShiftFiresAtFirstRelease", {lctrl, lshift, -lctrl, -lshift}, 1},
    {"ShiftThenCtrl", {lshift, lctrl, -lshift, -lctrl}, 1},
    {"RightHandKeys",
     {vk::right_shift, vk::right_control, -vk::right_control, -vk::right_shift},
     1},
    {"LetterInBetween", {lctrl, lshift, 'A', -'A', -lshift, -lctrl}, 0},
    {"WinHeld", {lwin, lctrl, lshift, -lshift, -lctrl, -lwin}, 0},
    {"AltHeld", {lalt, lctrl, lshift, -lshift, -lctrl, -lalt}, 0},
    {"CtrlAlone", {lctrl, -lctrl}, 0},
    {"TwiceSwitchesTwice", {lctrl, lshift, -lshift, -lctrl, lctrl, lshift, -lctrl, -lshift}, 2},
};

class CtrlShiftTest : public DecisionTest, public ::testing::WithParamInterface<CtrlShiftCase> {};

TEST_P(CtrlShiftTest, SwitchesOnlyForCtrlAndShiftAlone) {
    for (int e : GetParam().events) {
        // A negative code is the same key going up, for example -lctrl releases lctrl.
        const auto key = static_cast<std::uint8_t>(e < 0 ? -e : e);
        const Verdict verdict = e < 0 ? up(key) : down(key);
        if (is_shift_key(key) || is_ctrl_key(key)) {
            // Only the modifiers' verdicts are checked; a letter pressed in between may be handled
            // as usual.
            EXPECT_EQ(verdict, Verdict::Pass) << e;  // the switch keys themselves pass
        }
    }
    const int switches = GetParam().switches;
    EXPECT_EQ(static_cast<int>(system.posted.size()), switches);
    // Typing starts on, so an odd count leaves it off: two switches turn it on again.
    EXPECT_EQ(decision->settings().enabled, switches % 2 == 0);
    if (switches > 0) {
        EXPECT_EQ(system.posted.front(), switched(false));
    }
    // Ctrl+Shift sends no guard key, and nothing is logged while the log is closed.
    EXPECT_EQ(system.guard_keys, 0);
    EXPECT_TRUE(system.log_lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Sequences, CtrlShiftTest, ::testing::ValuesIn(ctrl_shift_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// While corrections are pending the switch keys are queued like any other modifier: the switch
// still fires at once, and its keys reach the application in their place.
TEST_F(DecisionTest, CtrlShiftSwitchesWhileItsKeysWaitInTheQueue) {
    fast_worker = false;
    type(u"as");
    chord({lctrl}, lshift);
    EXPECT_EQ(system.posted, std::vector<Notice>{switched(false)});
    run_worker();
    // The four chord events end the replayed queue, in the order they were typed, after the
    // correction for "as".
    const std::vector<std::string> tail(app.events.end() - 4, app.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"+LCtrl", "+LShift", "-LShift", "-LCtrl"}));
}

// The guard key after a switch key such as Alt+Z goes between Alt's queued press and release,
// so that the system never sees a lone Alt tap (which would open the menu bar).
TEST_F(DecisionTest, SwitchKeyWhileBusyPutsItsGuardBetweenAltsPressAndRelease) {
    Settings alt_z;
    alt_z.switch_key = SwitchKeyChoice::AltZ;
    start(alt_z);
    fast_worker = false;
    type(u"as");
    chord({lalt}, 'Z');
    EXPECT_EQ(system.posted, std::vector<Notice>{switched(false)});
    // The guard is queued with the keys rather than sent at once, so none is counted before the
    // worker runs.
    EXPECT_EQ(system.guard_keys, 0);
    run_worker();
    const std::vector<std::string> tail(app.events.end() - 3, app.events.end());
    // Z itself is swallowed, so only Alt's press and release reach the application, with the guard
    // between them.
    EXPECT_EQ(tail, (std::vector<std::string>{"+LAlt", "Guard", "-LAlt"}));
}

TEST_F(DecisionTest, CtrlShiftIsInactiveWithAnotherSwitchKeyOrWhileCapturing) {
    Settings alt_z;
    alt_z.switch_key = SwitchKeyChoice::AltZ;
    start(alt_z);
    chord({lctrl}, lshift);
    EXPECT_TRUE(system.posted.empty());

    start(Settings{});
    shared.capture_armed = true;
    chord({lctrl}, lshift);
    EXPECT_TRUE(system.posted.empty());
    // The capture is still armed after the chord, since modifiers alone never end it.
    EXPECT_TRUE(shared.capture_armed);  // modifiers alone never end a capture
}

TEST_F(DecisionTest, CtrlShiftSwitchEndsTheWord) {
    type(u"vie");
    chord({lctrl}, lshift);
    // A switch drops the word being typed.
    EXPECT_TRUE(decision->composer().empty());
}

struct ComboCase {
    const char* name;
    SwitchKeyChoice choice;
    // The custom mask and key are used only when the choice is Custom.
    std::uint32_t custom_mods;
    std::uint32_t custom_vk;
    std::vector<std::uint8_t> held;
    std::uint8_t key;
    bool switches;
};

void PrintTo(const ComboCase& c, std::ostream* os) {
    *os << c.name;
}

// The mask must match exactly, so an extra Shift breaks it. Left and right Alt both count. Shift
// with a letter is refused as a custom key.
const ComboCase combo_cases[] = {
    {"AltZ", SwitchKeyChoice::AltZ, 0, 0, {lalt}, 'Z', true},
    {"AltZWithShiftIsNotAltZ", SwitchKeyChoice::AltZ, 0, 0, {lalt, lshift}, 'Z', false},
    {"AltShiftZ", SwitchKeyChoice::AltShiftZ, 0, 0, {lalt, lshift}, 'Z', true},
    {"AltZIsNotAltShiftZ", SwitchKeyChoice::AltShiftZ, 0, 0, {lalt}, 'Z', false},
    {"RightAltCounts", SwitchKeyChoice::AltZ, 0, 0, {vk::right_menu}, 'Z', true},
    {"CustomCtrlAltV", SwitchKeyChoice::Custom, ModCtrl | ModAlt, 'V', {lctrl, lalt}, 'V', true},
    {"CustomNeedsTheExactMask",
     SwitchKeyChoice::Custom,
     ModCtrl | ModAlt,
     'V',
     {lctrl, lalt, lshift},
     'V',
     false},
    {"CustomWin", SwitchKeyChoice::Custom, ModWin | ModShift, vk::f1, {lwin, lshift}, vk::f1, true},
    {"CustomInvalidPairNeverSwitches",
     SwitchKeyChoice::Custom,
     ModShift,
     'A',
     {lshift},
     'A',
     false},
};

class ComboTest : public DecisionTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboTest, SwitchesAndSwallowsOnlyTheChosenCombination) {
    const ComboCase& c = GetParam();
    Settings settings;
    settings.switch_key = c.choice;
    settings.custom_key_mods = c.custom_mods;
    settings.custom_key_vk = c.custom_vk;
    start(settings);
    for (std::uint8_t m : c.held) {
        down(m);
    }
    const auto verdicts = press(c.key);
    if (c.switches) {
        EXPECT_EQ(verdicts, std::pair(Verdict::Swallow, Verdict::Swallow));
        EXPECT_EQ(system.posted, std::vector{switched(false)});
        // Exactly one guard key follows a switch that was swallowed.
        EXPECT_EQ(system.guard_keys, 1);
        EXPECT_FALSE(decision->settings().enabled);
    } else {
        // Shortcuts pass untouched; Shift+A is a plain capital.
        EXPECT_EQ(verdicts, std::pair(Verdict::Pass, Verdict::Pass));
        EXPECT_TRUE(system.posted.empty());
        EXPECT_TRUE(decision->settings().enabled);
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, ComboTest, ::testing::ValuesIn(combo_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecisionTest, TypingOffPassesEveryKeyButTheSwitchStillWorks) {
    Settings settings;
    settings.enabled = false;
    settings.switch_key = SwitchKeyChoice::AltZ;
    start(settings);
    for (char16_t c : std::u16string(u"vieetj ")) {
        EXPECT_EQ(press(key_of(c)), std::pair(Verdict::Pass, Verdict::Pass));
    }
    EXPECT_TRUE(decision->composer().empty());
    EXPECT_EQ(screen, u"vieetj ");

    chord({lalt}, 'Z');
    // The switch turns typing back on, and the next keys compose again: "aa" appends "â".
    EXPECT_EQ(system.posted, std::vector{switched(true)});
    type(u"aa");
    EXPECT_EQ(screen, u"vieetj â");
}

struct CaptureCase {
    const char* name;
    std::vector<std::uint8_t> held;
    std::uint8_t key;
    // Bits seen in the rows: Ctrl 1, Alt 2, Shift 4.
    std::uint32_t mask;
    std::uint32_t reported_key;
    // One guard key when a modifier was held during the captured key, none otherwise.
    int guard_keys;
};

void PrintTo(const CaptureCase& c, std::ostream* os) {
    *os << c.name;
}

// Escape alone reports 0, 0 as a cancel; a plain letter is still reported, leaving its refusal to
// the receiver.
const CaptureCase capture_cases[] = {
    {"EscapeAloneCancels", {}, vk::escape, 0, 0, 0},
    {"ShiftEscapeIsACombination", {lshift}, vk::escape, 4, vk::escape, 1},
    {"CtrlAltV", {lctrl, lalt}, 'V', 3, 'V', 1},
    {"PlainLetterIsReportedForTheReceiverToRefuse", {}, 'Q', 0, 'Q', 0},
    {"CurrentSwitchKeyIsCapturedNotSwitched", {lalt}, 'Z', 2, 'Z', 1},
};

class CaptureTest : public DecisionTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureTest, ReportsTheNextKeyAndSwallowsIt) {
    const CaptureCase& c = GetParam();
    Settings settings;
    settings.switch_key = SwitchKeyChoice::AltZ;
    start(settings);
    shared.capture_armed = true;
    for (std::uint8_t m : c.held) {
        down(m);
    }
    EXPECT_EQ(press(c.key), std::pair(Verdict::Swallow, Verdict::Swallow));
    const std::vector<Notice> expected = {{Notice::Kind::KeyCaptured, c.mask, c.reported_key}};
    EXPECT_EQ(system.posted, expected);
    EXPECT_EQ(system.guard_keys, c.guard_keys);
    EXPECT_FALSE(shared.capture_armed);
    EXPECT_TRUE(decision->settings().enabled);
    // The capture is over: the same key now does what it always does.
    system.posted.clear();
    press(c.key);
    // The modifiers stay held, so only Alt then Z switches again, which posts one notice.
    EXPECT_EQ(system.posted.size(), c.key == 'Z' ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, CaptureTest, ::testing::ValuesIn(capture_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecisionTest, LogWritesModifiedKeysAndSwitchesOnly) {
    Settings settings;
    settings.switch_key = SwitchKeyChoice::AltZ;
    start(settings);
    system.log_is_open = true;
    system.now = 5000;
    // Plain letters are not logged.
    type(u"ab");
    chord({lctrl}, 'C');
    down(lalt);
    down('Z');
    const std::uint64_t switch_tick = system.now;
    ASSERT_EQ(system.log_lines.size(), 3u);
    // Text from the first space on drops the leading tick. Ctrl+C is logged as vk=43 with mods=1,
    // while Alt pressed alone is not logged.
    EXPECT_EQ(system.log_lines[0].substr(system.log_lines[0].find(' ')),
              " down vk=43 mods=1 switch=1 enabled=1\n");
    EXPECT_EQ(system.log_lines[1].substr(system.log_lines[1].find(' ')),
              " down vk=5A mods=2 switch=1 enabled=1\n");
    // Written before the switch flips typing off.
    EXPECT_EQ(system.log_lines[2].substr(system.log_lines[2].find(' ')),
              " SWITCH vk=5A mods=2 switch=1 enabled=1\n");
    // std::stoull reads the leading tick, which must be the time of the switch.
    EXPECT_EQ(std::stoull(system.log_lines[2]), switch_tick);
}

// The hooks' own line shares the format of the key lines: the tick, then what happened.
TEST_F(DecisionTest, LogTellsWhichHooksWereReinstalled) {
    system.log_is_open = true;
    system.now = 7000;
    decision->log_hooks_reinstalled(true, false);
    // keyboard and mouse mirror the two arguments, 1 and 0.
    const std::vector<std::string> expected = {"7000 HOOKS reinstalled keyboard=1 mouse=0\n"};
    EXPECT_EQ(system.log_lines, expected);
}

TEST_F(DecisionTest, ClosedLogIsNeverWritten) {
    Settings settings;
    settings.switch_key = SwitchKeyChoice::AltZ;
    start(settings);
    chord({lctrl}, 'C');
    chord({lalt}, 'Z');
    decision->log_hooks_reinstalled(true, true);
    // The log is not opened in this test, so neither key lines nor the hooks line are written.
    EXPECT_TRUE(system.log_lines.empty());
}

}  // namespace
}  // namespace hv::typer::testing
