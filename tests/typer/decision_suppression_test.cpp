// Settings handed over while running, the application in front, and the conditions under
// which typing keeps out of the way.
#include "decision_harness.h"

namespace hv::typer::testing {
namespace {

// Checks when typing keeps out of the way and when it follows a change in settings or in the
// window in front. Each suppression case sets the options, the full-screen and input-method flags
// in `shared`, and the elevation of the window in front and of the program; it then types "vieetj
// ". A suppressed case must show it untouched, and every key must pass with the composer empty;
// any other case must show "việt ". The single tests check the following: a window change is
// looked up once; settings handed over are adopted only at the next key-down; an exclusion works
// without switching windows; suppressed keys still wait behind queued corrections.
struct SuppressionCase {
    const char* name;
    bool excluded;
    bool full_screen;
    bool off_in_fullscreen;
    bool ime_native;
    bool foreground_elevated;
    bool program_elevated;
    bool suppressed;
};

void PrintTo(const SuppressionCase& c, std::ostream* os) {
    *os << c.name;
}

// Columns follow the struct. off_in_fullscreen is true in every row except one, so full screen
// suppresses unless the setting allows it. An elevated window in front suppresses only while the
// program itself is not elevated.
const SuppressionCase suppression_cases[] = {
    {"Nothing", false, false, true, false, false, false, false},
    {"ExcludedApplication", true, false, true, false, false, false, true},
    {"FullScreen", false, true, true, false, false, false, true},
    {"FullScreenAllowedBySettings", false, true, false, false, false, false, false},
    {"InputMethodComposing", false, false, true, true, false, false, true},
    {"ElevatedApplication", false, false, true, false, true, false, true},
    {"ElevatedApplicationAndProgram", false, false, true, false, true, true, false},
};

class SuppressionTest : public DecisionTest,
                        public ::testing::WithParamInterface<SuppressionCase> {};

TEST_P(SuppressionTest, KeysPassUntouchedWhereTypingIsSuspended) {
    const SuppressionCase& c = GetParam();
    Settings settings;
    settings.off_in_fullscreen = c.off_in_fullscreen;
    if (c.excluded) {
        // notepad.exe is the process of the harness's window in front, so this excludes the very
        // window being typed in.
        settings.excluded_apps = {u"notepad.exe"};
    }
    start(settings);
    shared.fullscreen_active = c.full_screen;
    shared.ime_native_active = c.ime_native;
    // 42 is taken as the process of the window in front; its elevation is weighed against the
    // program's own.
    system.process_elevated[42] = c.foreground_elevated;
    system.elevated = c.program_elevated;

    for (char16_t key : std::u16string(u"vieetj ")) {
        const auto verdicts = press(key_of(key));
        // Verdicts are only fixed when suppressed; while composing, some keys are swallowed and
        // corrected.
        if (c.suppressed) {
            EXPECT_EQ(verdicts, std::pair(Verdict::Pass, Verdict::Pass));
            EXPECT_TRUE(decision->composer().empty());
        }
    }
    EXPECT_EQ(screen, c.suppressed ? u"vieetj " : u"việt ");
}

INSTANTIATE_TEST_SUITE_P(Conditions, SuppressionTest, ::testing::ValuesIn(suppression_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecisionTest, ForegroundChangeAbandonsTheWordAndIsEvaluatedOnce) {
    type(u"vie");
    // Counters are taken after "vie" so that only the cost of the window change is counted.
    const int queries = system.process_queries;
    const int wakes = system.wakes;
    system.foreground = 0x200;
    system.window_process[0x200] = 43;
    // The first key in the new window passes and the composer holds just "e": the word "vie" is
    // dropped rather than turned into "viê".
    EXPECT_EQ(press('E'), std::pair(Verdict::Pass, Verdict::Pass));
    EXPECT_EQ(decision->composer().keys(), u"e");
    EXPECT_EQ(system.wakes, wakes + 1);
    EXPECT_EQ(system.process_queries, queries + 1);  // elevation only: no exclusions to test
    type(u"ee");
    // Two more keys in the same window ask nothing more, so the window is evaluated once per
    // change.
    EXPECT_EQ(system.process_queries, queries + 1);
}

TEST_F(DecisionTest, NoForegroundWindowMeansTypingWorks) {
    system.foreground = 0;
    type(u"vieetj");
    EXPECT_EQ(screen, u"việt");
    // With no window in front nothing is looked up, and typing composes as usual.
    EXPECT_EQ(system.process_queries, 0);
}

TEST_F(DecisionTest, OnlyTheLastOfTwoHandedOverSettingsIsAdopted) {
    Settings vni;
    vni.method = InputMethod::VNI;
    Settings modern;
    modern.modern_tone = true;
    modern.switch_key = SwitchKeyChoice::AltZ;
    apply(vni);
    apply(modern);
    up('A');  // a key-up does not adopt
    EXPECT_EQ(decision->settings(), first_settings());
    // The first key-down adopts only the last settings handed over, so VNI is dropped; with modern
    // tone "h" then "oaf" gives "hoà".
    press('H');
    EXPECT_EQ(decision->settings(), modern);
    type(u"oaf");
    EXPECT_EQ(screen, u"hoà");
}

TEST_F(DecisionTest, AdoptedSettingsStartANewWord) {
    type(u"vie");
    apply(Settings{});
    press('E');
    // Adopting starts a new word: "e" does not join "vie".
    EXPECT_EQ(decision->composer().keys(), u"e");
}

TEST_F(DecisionTest, AdoptedTypingOffPassesKeys) {
    type(u"vie");
    Settings off;
    off.enabled = false;
    apply(off);
    type(u"etj");
    EXPECT_EQ(screen, u"vieetj");
    EXPECT_TRUE(decision->composer().empty());
}

TEST_F(DecisionTest, ExclusionTakesEffectAtTheNextKeyWithoutSwitchingWindows) {
    type(u"as ");
    Settings excluding;
    excluding.excluded_apps = {u"notepad.exe"};
    apply(excluding);
    type(u"as ");
    // The first word was composed before the exclusion and the second passes raw; clearing the
    // exclusion composes again at once.
    EXPECT_EQ(screen, u"á as ");
    apply(Settings{});
    type(u"as");
    EXPECT_EQ(screen, u"á as á");
}

TEST_F(DecisionTest, SuppressedKeysStillWaitBehindPendingJobs) {
    fast_worker = false;
    type(u"as");
    shared.ime_native_active = true;
    // With the correction for "as" still queued, the suppressed B is swallowed and sent after it,
    // keeping the order "áb".
    EXPECT_EQ(press('B'), std::pair(Verdict::Swallow, Verdict::Swallow));
    run_worker();
    EXPECT_EQ(screen, u"áb");
}

}  // namespace
}  // namespace hv::typer::testing
