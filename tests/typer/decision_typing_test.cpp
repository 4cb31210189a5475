// Words typed through the real decision and the real engine, read back from a model of the
// text box that receives the passed keys and the injected jobs.
#include <tuple>

#include "decision_harness.h"

namespace hv::typer::testing {
namespace {

struct TypingCase {
    const char* name;
    InputMethod method;
    bool modern_tone;
    std::u16string keys;
    std::u16string shown;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

const TypingCase typing_cases[] = {
    {"TelexToneAndCircumflex", InputMethod::Telex, false, u"vieetj ", u"việt "},
    {"VniDigits", InputMethod::VNI, false, u"Vie6t5 ", u"Việt "},
    {"NotVietnameseRestored", InputMethod::Telex, false, u"tesst ", u"test "},
    {"CapitalStrokeAndHorns", InputMethod::Telex, false, u"Dduwowngf ", u"Đường "},
    {"ClassicTone", InputMethod::Telex, false, u"hoaf ", u"hòa "},
    {"ModernTone", InputMethod::Telex, true, u"hoaf ", u"hoà "},
    {"FinalTextDiffersFromShown", InputMethod::Telex, false, u"thuowr ", u"thuở "},
    {"WordEndedByPunctuation", InputMethod::Telex, false, u"Vieetj.", u"Việt."},
    {"WordEndedByEnter", InputMethod::Telex, false, u"xin chaof\n", u"xin chào\n"},
    {"BackspaceInsideWord", InputMethod::Telex, false, u"vieetj\bt ", u"việt "},
    {"BackspaceRemovesToneLetterWhole", InputMethod::Telex, false, u"cas\bo", u"co"},
    {"SpaceBackspaceReopensWord", InputMethod::Telex, false, u"vieet \bj", u"việt"},
    {"TwoSpacesReopenAtSecondBackspace", InputMethod::Telex, false, u"vieet  \b\bj", u"việt"},
    {"TwoSpacesOneBackspaceStartsNewWord", InputMethod::Telex, false, u"viet  \bj", u"viet j"},
    {"LetterAfterSpaceForgetsWord", InputMethod::Telex, false, u"viet a\b\bj", u"vietj"},
    {"VniDigitOutsideWordIsText", InputMethod::VNI, false, u"a1 2", u"á 2"},
    {"TelexDigitEndsWord", InputMethod::Telex, false, u"as1", u"á1"},
};

// Each case runs with a worker that sends at once and with one that is still busy when the
// next keys arrive: the text must come out the same, in the same order.
class TypingTest : public DecisionTest,
                   public ::testing::WithParamInterface<std::tuple<TypingCase, bool>> {};

TEST_P(TypingTest, ShowsTheWordsOfTheKeys) {
    const auto& [c, worker_is_fast] = GetParam();
    Settings settings;
    settings.method = c.method;
    settings.modern_tone = c.modern_tone;
    start(settings);
    fast_worker = worker_is_fast;
    type(c.keys);
    run_worker();
    EXPECT_EQ(screen, c.shown);
    EXPECT_EQ(pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Words, TypingTest,
                         ::testing::Combine(::testing::ValuesIn(typing_cases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_FastWorker" : "_BusyWorker");
                         });

TEST_F(DecisionTest, WordNeedingNoChangePassesKeyByKey) {
    for (char16_t c : std::u16string(u"chao ")) {
        EXPECT_EQ(press(key_of(c)), std::pair(Verdict::Pass, Verdict::Pass)) << char(c);
    }
    EXPECT_TRUE(sent_jobs.empty());
    EXPECT_EQ(screen, u"chao ");
}

TEST_F(DecisionTest, ChangingKeysAreSwallowedWithTheirKeyUpsAndQueuedAsEdits) {
    type(u"vie");
    EXPECT_EQ(press('E'), std::pair(Verdict::Swallow, Verdict::Swallow));
    EXPECT_EQ(press('T'), std::pair(Verdict::Pass, Verdict::Pass));
    EXPECT_EQ(press('J'), std::pair(Verdict::Swallow, Verdict::Swallow));
    EXPECT_EQ(press(vk::space), std::pair(Verdict::Pass, Verdict::Pass));
    const std::vector<InjectionJob> expected = {{1, u"ê", 0}, {2, u"ệt", 0}};
    EXPECT_EQ(sent_jobs, expected);
    EXPECT_EQ(system.guard_keys, 0);
}

TEST_F(DecisionTest, WordEndThatChangesTheWordReplaysTheEndingKeyAfterIt) {
    type(u"thuowr");
    sent_jobs.clear();
    EXPECT_EQ(press(vk::space), std::pair(Verdict::Swallow, Verdict::Swallow));
    const std::vector<InjectionJob> expected = {{2, u"uở", 0}, {0, u"", vk::space}};
    EXPECT_EQ(sent_jobs, expected);
}

TEST_F(DecisionTest, KeysArrivingWhileJobsArePendingAreQueuedBehindThem) {
    fast_worker = false;
    type(u"vie");
    press('E');  // queues the circumflex edit; the worker has not sent it yet
    ASSERT_EQ(pending(), 1);

    EXPECT_EQ(press('T'), std::pair(Verdict::Swallow, Verdict::Swallow));
    EXPECT_EQ(press(vk::space), std::pair(Verdict::Swallow, Verdict::Swallow));
    EXPECT_EQ(press(vk::back), std::pair(Verdict::Swallow, Verdict::Swallow));
    const std::vector<InjectionJob> expected = {
        {1, u"ê", 0}, {0, u"t", 0}, {0, u"", vk::space}, {0, u"", vk::back}};
    EXPECT_EQ(run_worker(), expected);
    EXPECT_EQ(screen, u"viêt");
}

TEST_F(DecisionTest, ReplayedKeysTypeWhatTheyTypedWhenPressed) {
    // Typed fast: "viết!" with Shift released before the worker replays the "!", then ". N"
    // and Enter with Shift already down when the "." is replayed. Character keys come back as
    // their characters; Enter stays a key and carries the Shift it was typed with.
    fast_worker = false;
    type(u"vieetj");
    run_worker();
    sent_jobs.clear();
    press('S');  // the tone edit keeps the worker busy
    down(lshift);
    EXPECT_EQ(press('1'), std::pair(Verdict::Swallow, Verdict::Swallow));
    up(lshift);
    press(190);
    down(lshift);
    press('N');
    press(vk::enter);
    run_worker();
    up(lshift);
    EXPECT_EQ(screen, u"viết!.N\n");
    const std::vector<InjectionJob> expected = {
        {2, u"ết", 0}, {0, u"!", 0}, {0, u".", 0}, {0, u"N", 0}, {0, u"", vk::enter, ModShift}};
    EXPECT_EQ(sent_jobs, expected);
}

TEST_F(DecisionTest, PunctuationEndingAChangedWordFollowsItAsItsCharacter) {
    type(u"thuowr");
    sent_jobs.clear();
    down(lshift);
    EXPECT_EQ(press(191), std::pair(Verdict::Swallow, Verdict::Swallow));
    up(lshift);
    const std::vector<InjectionJob> expected = {{2, u"uở", 0}, {0, u"?", 0}};
    EXPECT_EQ(sent_jobs, expected);
    EXPECT_EQ(screen, u"thuở?");
}

TEST_F(DecisionTest, EastAsianLayoutTypesEvenPlainLettersAsText) {
    system.east_asian_layout = true;
    EXPECT_EQ(press('A'), std::pair(Verdict::Swallow, Verdict::Swallow));
    const std::vector<InjectionJob> expected = {{0, u"a", 0}};
    EXPECT_EQ(sent_jobs, expected);
}

TEST_F(DecisionTest, CapsLockAndShiftDecideTheLetterCase) {
    system.caps_lock = true;
    type(u"vieetj");  // with Caps Lock on, unshifted letters are capitals
    EXPECT_EQ(decision->composer().text(), u"VIỆT");
    type(u" Ddi");  // Shift with Caps Lock gives a small letter
    EXPECT_EQ(decision->composer().keys(), u"dDI");
}

// A key released long after it was last seen is judged by the system's key state, not by the
// hook's stale record (a lost key-up must not leave Shift stuck).
TEST_F(DecisionTest, StaleModifierRecordDefersToTheSystem) {
    down(lshift);
    system.now += 5000;  // Shift's key-up never reached the hook
    press('A');
    EXPECT_EQ(decision->composer().keys(), u"a");
    system.async_down[lshift] = true;
    press('B');
    EXPECT_EQ(decision->composer().keys(), u"aB");
}

class ForgettingKeyTest : public DecisionTest,
                          public ::testing::WithParamInterface<std::uint8_t> {};

TEST_P(ForgettingKeyTest, MakesTheNextBackspacePlain) {
    type(u"viet ");
    press(GetParam());
    EXPECT_EQ(press(vk::back).first, Verdict::Pass);
    EXPECT_TRUE(decision->composer().empty());
    press('J');
    EXPECT_EQ(decision->composer().keys(), u"j");
}

INSTANTIATE_TEST_SUITE_P(ArrowEscapeDelete, ForgettingKeyTest,
                         ::testing::Values(37, 39, vk::escape, 46));

TEST_F(DecisionTest, ShortcutPassesUntouchedAndEndsTheWord) {
    type(u"vie");
    down(lctrl);
    EXPECT_EQ(press('C'), std::pair(Verdict::Pass, Verdict::Pass));
    up(lctrl);
    EXPECT_TRUE(decision->composer().empty());
    EXPECT_TRUE(sent_jobs.empty());
    EXPECT_TRUE(system.log_lines.empty());
    type(u"e");
    EXPECT_EQ(decision->composer().keys(), u"e");
}

TEST_F(DecisionTest, ShortcutWhileJobsArePendingIsReplayedAfterThem) {
    fast_worker = false;
    type(u"as");
    down(lctrl);
    EXPECT_EQ(press('Z'), std::pair(Verdict::Swallow, Verdict::Swallow));
    const std::vector<InjectionJob> expected = {{1, u"á", 0}, {0, u"", 'Z', ModCtrl}};
    EXPECT_EQ(run_worker(), expected);
}

TEST_F(DecisionTest, SwallowingWithShiftDownSendsTheGuardKey) {
    type(u"a");
    down(lshift);
    EXPECT_EQ(press('S'), std::pair(Verdict::Swallow, Verdict::Swallow));  // tone, with Shift
    EXPECT_EQ(system.guard_keys, 1);
    press('T');  // passes: no guard
    up(lshift);
    EXPECT_EQ(system.guard_keys, 1);
    EXPECT_EQ(screen, u"áT");
}

// Auto-repeat: the key-down that passed in between does not cancel the swallowed key-up.
TEST_F(DecisionTest, SwallowedKeyUpStaysSwallowedThroughRepeats) {
    shared.capture_armed = true;
    EXPECT_EQ(down('A'), Verdict::Swallow);  // captured
    EXPECT_EQ(down('A'), Verdict::Pass);     // repeat, typed normally
    EXPECT_EQ(up('A'), Verdict::Swallow);
    EXPECT_EQ(up('A'), Verdict::Pass);
}

TEST_F(DecisionTest, OwnAndUnicodeEventsChangeNothing) {
    type(u"vie");
    EXPECT_EQ(down(lshift, false, injection_marker), Verdict::Pass);
    EXPECT_EQ(down('E', false, injection_marker), Verdict::Pass);
    EXPECT_EQ(up('E', injection_marker), Verdict::Pass);
    EXPECT_EQ(down(vk::packet), Verdict::Pass);
    EXPECT_EQ(up(vk::packet), Verdict::Pass);
    press('E');
    EXPECT_EQ(decision->composer().keys(), u"viee");  // the marked Shift was not recorded
    EXPECT_EQ(screen, u"viê");
}

TEST_F(DecisionTest, HeldModifierSidesFollowTheUsersOwnEvents) {
    const auto bit = HeldModifierSides::bit;
    down(lshift);
    down(vk::right_control);
    down(vk::right_win);
    EXPECT_EQ(shared.held_sides.load(), bit(lshift) | bit(vk::right_control) | bit(vk::right_win));
    up(lshift);
    down(vk::left_menu, false, injection_marker);  // the program's own: not the user's
    down(vk::shift);                               // a generic code names no side
    EXPECT_EQ(shared.held_sides.load(), bit(vk::right_control) | bit(vk::right_win));
    up(vk::right_control);
    up(vk::right_win);
    EXPECT_EQ(shared.held_sides.load(), 0);
}

TEST_F(DecisionTest, MouseButtonAbandonsTheWord) {
    type(u"viet ");
    decision->on_mouse_button();
    EXPECT_EQ(system.wakes, 2);  // the first key's new foreground, then the click
    press(vk::back);
    EXPECT_TRUE(decision->composer().empty());
}

TEST_F(DecisionTest, InputModeKeyReleaseWakesTheWatcher) {
    press('A');
    const int before = system.wakes;
    press(vk::capital);
    press(0xF3);
    EXPECT_EQ(system.wakes, before + 2);
}

}  // namespace
}  // namespace hv::typer::testing
