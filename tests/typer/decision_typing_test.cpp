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
    {"WordEndedByEnter", InputMethod::Telex, false, u"xin chaof{Enter}", u"xin chào\n"},
    {"BackspaceInsideWord", InputMethod::Telex, false, u"vieetj{Back}t ", u"việt "},
    {"BackspaceRemovesToneLetterWhole", InputMethod::Telex, false, u"cas{Back}o", u"co"},
    {"SpaceBackspaceReopensWord", InputMethod::Telex, false, u"vieet {Back}j", u"việt"},
    {"TwoSpacesReopenAtSecondBackspace", InputMethod::Telex, false, u"vieet  {Back}{Back}j",
     u"việt"},
    {"TwoSpacesOneBackspaceStartsNewWord", InputMethod::Telex, false, u"viet  {Back}j", u"viet j"},
    {"LetterAfterSpaceForgetsWord", InputMethod::Telex, false, u"viet a{Back}{Back}j", u"vietj"},
    {"VniDigitOutsideWordIsText", InputMethod::VNI, false, u"a1 2", u"á 2"},
    {"TelexDigitEndsWord", InputMethod::Telex, false, u"as1", u"á1"},
    // Addresses, paths and identifiers: the word before the join is given back when the next
    // word begins, and the words after it are typed literally.
    {"MailAddress", InputMethod::Telex, false, u"user@gmail.com ", u"user@gmail.com "},
    {"WebAddress", InputMethod::Telex, false, u"www.vnexpress.net ", u"www.vnexpress.net "},
    {"SlashAfterEnglish", InputMethod::Telex, false, u"and/or ", u"and/or "},
    {"Underscore", InputMethod::Telex, false, u"test_case my_var ", u"test_case my_var "},
    {"UnderscoreClosingAnEmphasis", InputMethod::Telex, false, u"_trowj giups_ ", u"_trợ giúp_ "},
    {"CodeOutweighsOneVietnameseWord", InputMethod::Telex, false, u"DW_MACRO_GNU_start_file ",
     u"DW_MACRO_GNU_start_file "},
    {"WindowsPath", InputMethod::Telex, false, u"C:\\Users ", u"C:\\Users "},
    {"DigitJoins", InputMethod::Telex, false, u"var2x ", u"var2x "},
    {"Options", InputMethod::Telex, false, u"--list -w ls-tree ", u"--list -w ls-tree "},
    {"VietnameseWithSlash", InputMethod::Telex, false, u"vaang/khoong ", u"vâng/không "},
    {"VietnameseSentenceEnd", InputMethod::Telex, false, u"Haf Nooij. Ngayf 5.",
     u"Hà Nội. Ngày 5."},
    {"FullStopWithoutBlank", InputMethod::Telex, false, u"Nooij.Tieeps ", u"Nội.Tiếp "},
    {"UeIsNoSyllable", InputMethod::Telex, false, u"user ", u"user "},
    // A syllable far more common than the English word its keys spell is Vietnamese in a token.
    {"PlaceholderWithACommonSyllable", InputMethod::Telex, false, u"teen_bfd cow_banr ",
     u"tên_bfd cơ_bản "},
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
    type_with(settings, c.keys, worker_is_fast);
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
    const std::vector<InjectionJob> expected = {InjectionJob::edit(1, u"ê"),
                                                InjectionJob::edit(2, u"ệt")};
    EXPECT_EQ(sent_jobs, expected);
    EXPECT_EQ(system.guard_keys, 0);
}

TEST_F(DecisionTest, WordEndThatChangesTheWordReplaysTheEndingKeyAfterIt) {
    type(u"thuowr");
    sent_jobs.clear();
    EXPECT_EQ(press(vk::space), std::pair(Verdict::Swallow, Verdict::Swallow));
    const std::vector<InjectionJob> expected = {InjectionJob::edit(2, u"uở"),
                                                InjectionJob::tap(vk::space)};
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
        InjectionJob::edit(1, u"ê"), InjectionJob::text(u"t"), InjectionJob::tap(vk::space),
        InjectionJob::tap(vk::back)};
    EXPECT_EQ(run_worker(), expected);
    EXPECT_EQ(screen, u"viêt");
}

TEST_F(DecisionTest, ReplayedKeysMeetTheShiftTheyWereTypedWith) {
    // Typed fast: "viết!" with Shift released before the worker replays the "!", then ". N"
    // and Enter with Shift already down when the "." is replayed. Shift's own press and release
    // are replayed in their places among the keys.
    fast_worker = false;
    type(u"vieetj");
    run_worker();
    app.events.clear();
    press('S');  // the tone edit keeps the worker busy
    EXPECT_EQ(down(lshift), Verdict::Swallow);
    EXPECT_EQ(press('1'), std::pair(Verdict::Swallow, Verdict::Swallow));
    EXPECT_EQ(up(lshift), Verdict::Swallow);
    press(vk::period);
    down(lshift);
    press('N');
    press(vk::enter);
    run_worker();
    up(lshift);
    EXPECT_EQ(screen, u"viết!.N\n");
    const std::vector<std::string> expected = {"Backspace", "Backspace", "'ết'",   "+LShift", "1",
                                               "Guard",     "-LShift",   "Period", "+LShift", "'N'",
                                               "Guard",     "Enter",     "Guard",  "-LShift"};
    EXPECT_EQ(app.events, expected);
}

TEST_F(DecisionTest, PunctuationEndingAChangedWordFollowsItWithItsShift) {
    type(u"thuowr");
    sent_jobs.clear();
    down(lshift);
    EXPECT_EQ(press(vk::slash), std::pair(Verdict::Swallow, Verdict::Swallow));
    up(lshift);
    const ModifierSides shift = side_bit(lshift);
    const std::vector<InjectionJob> expected = {InjectionJob::edit(2, u"uở", shift),
                                                InjectionJob::tap(vk::slash, shift),
                                                InjectionJob::tap(vk::guard, shift)};
    EXPECT_EQ(sent_jobs, expected);
    EXPECT_EQ(screen, u"thuở?");
}

TEST_F(DecisionTest, EastAsianLayoutTypesEvenPlainLettersAsText) {
    system.east_asian_layout = true;
    EXPECT_EQ(press('A'), std::pair(Verdict::Swallow, Verdict::Swallow));
    const std::vector<InjectionJob> expected = {InjectionJob::text(u"a")};
    EXPECT_EQ(sent_jobs, expected);
}

TEST_F(DecisionTest, CapsLockAndShiftDecideTheLetterCase) {
    system.caps_lock = true;
    type(u"vieetj");  // with Caps Lock on, unshifted letters are capitals
    EXPECT_EQ(decision->composer().text(), u"VIỆT");
    type(u" Ddi");  // Shift with Caps Lock gives a small letter
    EXPECT_EQ(decision->composer().keys(), u"dDI");
}

// A key whose release the hook never saw is judged by the system's key state, not by the
// hook's stale record (a lost key-up must not leave Shift stuck).
TEST_F(DecisionTest, StaleModifierRecordDefersToTheSystem) {
    down(lshift);
    system.now += 5000;
    released_unseen(lshift);
    press('A');
    EXPECT_EQ(decision->composer().keys(), u"a");
    pressed_unseen(lshift);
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
                         ::testing::Values(vk::left, vk::right, vk::escape, vk::delete_key),
                         [](const auto& info) { return key_name(info.param); });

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

TEST_F(DecisionTest, ShortcutWhileJobsArePendingIsReplayedAfterThemWithItsCtrl) {
    fast_worker = false;
    type(u"as");
    EXPECT_EQ(down(lctrl), Verdict::Swallow);
    EXPECT_EQ(press('Z'), std::pair(Verdict::Swallow, Verdict::Swallow));
    EXPECT_EQ(up(lctrl), Verdict::Swallow);
    const std::vector<InjectionJob> expected = {
        InjectionJob::edit(1, u"á"), InjectionJob::modifier(lctrl, KeyAction::Press),
        InjectionJob::tap('Z', side_bit(lctrl)), InjectionJob::modifier(lctrl, KeyAction::Release)};
    EXPECT_EQ(run_worker(), expected);
}

TEST_F(DecisionTest, ModifiersPassStraightWhileNothingIsPending) {
    EXPECT_EQ(down(lctrl), Verdict::Pass);
    EXPECT_EQ(press('C'), std::pair(Verdict::Pass, Verdict::Pass));
    EXPECT_EQ(up(lctrl), Verdict::Pass);
    EXPECT_TRUE(sent_jobs.empty());
}

TEST_F(DecisionTest, GuardKeyIsSentAtOnceWhenNothingIsPending) {
    shared.capture_armed = true;
    chord({lctrl}, 'K');  // a capture with a modifier
    EXPECT_EQ(system.guard_keys, 1);
    EXPECT_TRUE(sent_jobs.empty());
}

// A key swallowed with Shift down is followed by the guard key where the key was among the
// user's keys, so that Shift's press and release always have a key between them, even when
// Shift itself waits in the queue.
TEST_F(DecisionTest, SwallowingWithShiftDownPutsTheGuardKeyInItsPlace) {
    type(u"a");
    down(lshift);
    EXPECT_EQ(press('S'), std::pair(Verdict::Swallow, Verdict::Swallow));  // tone, with Shift
    press('T');                                                            // passes: no guard
    up(lshift);
    EXPECT_EQ(system.guard_keys, 0);
    const std::vector<std::string> expected = {"A",     "+LShift", "Backspace", "'á'",
                                               "Guard", "T",       "-LShift"};
    EXPECT_EQ(app.events, expected);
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

// Each job carries the sides the user held, as the hook saw them, when it was queued.
TEST_F(DecisionTest, JobsCarryTheModifierSidesHeldWhenQueued) {
    fast_worker = false;
    type(u"a");
    down(vk::right_shift);
    press('S');
    down(vk::left_menu, false, injection_marker);  // the program's own: not the user's
    down(vk::shift);                               // a generic code names no side
    press('T');
    const std::vector<InjectionJob> expected = {
        InjectionJob::edit(1, u"á", side_bit(vk::right_shift)),
        InjectionJob::tap(vk::guard, side_bit(vk::right_shift)),
        InjectionJob::modifier(vk::shift, KeyAction::Press),
        InjectionJob::text(u"T", side_bit(vk::right_shift)),
        InjectionJob::tap(vk::guard, side_bit(vk::right_shift))};
    EXPECT_EQ(run_worker(), expected);
}

// The hook's record of a modifier is trusted longer than usual while jobs are pending: the
// system has not received the modifier's queued press yet.
TEST_F(DecisionTest, HeldModifierStaysHeldWhileItsPressWaitsInTheQueue) {
    fast_worker = false;
    type(u"as");
    down(lshift);
    system.now += 5000;  // a long backlog; the system still holds no Shift
    press('B');
    EXPECT_EQ(decision->composer().keys(), u"asB");
}

// While the user's Alt release waits in the queue the system still holds the replayed Alt and
// flags the next key with it; the record knows the key was typed without Alt.
TEST_F(DecisionTest, SystemAltFlagDoesNotCountWhileAltWaitsInTheQueue) {
    fast_worker = false;
    type(u"as");
    down(lalt);
    up(lalt);
    EXPECT_EQ(down('B', true), Verdict::Swallow);
    EXPECT_EQ(decision->composer().keys(), u"asb");
    run_worker();
    EXPECT_EQ(down('C', true), Verdict::Pass);  // nothing pending: the flag is trusted
    EXPECT_TRUE(decision->composer().empty());
}

// At exit, the keys are no longer corrected, but while jobs are pending they are still queued
// behind them: once the hook is gone they would reach the application first.
TEST_F(DecisionTest, StoppingCorrectsNothingMoreButKeepsTheOrder) {
    fast_worker = false;
    type(u"vieet");
    shared.stopping = true;
    EXPECT_EQ(press('J'), std::pair(Verdict::Swallow, Verdict::Swallow));
    EXPECT_EQ(down(lctrl), Verdict::Swallow);
    run_worker();
    EXPECT_EQ(screen, u"viêtj");
    EXPECT_EQ(press('S'), std::pair(Verdict::Pass, Verdict::Pass));
}

struct MouseCase {
    const char* name;
    MouseEvent event;
    bool abandons_word;
};

void PrintTo(const MouseCase& c, std::ostream* os) {
    *os << c.name;
}

class MouseTest : public DecisionTest, public ::testing::WithParamInterface<MouseCase> {};

// Ctrl+Shift+click extends a selection: any mouse event between the two keys and their release
// stops them from switching typing. Only a button press abandons the word (the caret may have
// moved); a wheel turn scrolls and leaves it open.
TEST_P(MouseTest, DisarmsCtrlShiftAndAbandonsTheWordOnAPress) {
    type(u"viet");
    down(lctrl);
    down(lshift);
    const int wakes = system.wakes;
    decision->on_mouse({GetParam().event});
    up(lshift);
    up(lctrl);
    EXPECT_TRUE(system.posted.empty());  // no switch
    EXPECT_TRUE(decision->settings().enabled);
    EXPECT_EQ(system.wakes, wakes + (GetParam().abandons_word ? 1 : 0));
    press('J');
    EXPECT_EQ(screen, GetParam().abandons_word ? u"vietj" : u"viẹt");
}

INSTANTIATE_TEST_SUITE_P(Events, MouseTest,
                         ::testing::Values(MouseCase{"ButtonDown", MouseEvent::ButtonDown, true},
                                           MouseCase{"ButtonUp", MouseEvent::ButtonUp, false},
                                           MouseCase{"Wheel", MouseEvent::Wheel, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecisionTest, InputModeKeyReleaseWakesTheWatcher) {
    press('A');
    const int before = system.wakes;
    press(vk::capital);
    press(0xF3);
    EXPECT_EQ(system.wakes, before + 2);
}

}  // namespace
}  // namespace hv::typer::testing
