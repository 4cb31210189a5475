// Typing on or off remembered per application, decided on the hook thread: the first key typed
// in an application that came to the front already follows its state, and the switch key is
// remembered for the application the hook found in front. Store apps and Explorer are named as
// on a real Windows desktop (store_app_desktop.h), which Wine cannot show.
#include "decision_harness.h"
#include "store_app_desktop.h"

namespace hv::typer::testing {
namespace {

constexpr WindowId notepad = 0x100;  // notepad.exe, the harness's window in front at first

class PerAppTest : public DecisionTest {
  protected:
    void SetUp() override {
        DecisionTest::SetUp();
        for (const desktop::ModelWindow& w : desktop::windows()) {
            add(w);
        }
        system.process_names.insert(desktop::processes.begin(), desktop::processes.end());
    }

    void add(const desktop::ModelWindow& w) {
        system.window_classes[w.id] = w.class_name;
        system.window_process[w.id] = w.process;
        if (w.parent != 0) {
            system.child_windows.children[w.parent].push_back(w.id);
        }
    }

    // Typing on, remembered per application, with these states remembered.
    void remember(std::vector<AppState> states, bool per_app = true) {
        Settings settings = first_settings();
        settings.remember_per_app = per_app;
        settings.app_states = std::move(states);
        start(settings);
    }

    // What a script typed in `window` shows there.
    std::u16string typed_in(WindowId window, std::u16string_view script) {
        system.foreground = window;
        app.text.clear();
        app.caret = 0;
        type(script);
        return app.text;
    }

    std::vector<Notice> restorations() const {
        std::vector<Notice> found;
        for (const Notice& n : system.posted) {
            if (n.kind == Notice::Kind::TypingRestored) {
                found.push_back(n);
            }
        }
        return found;
    }
};

Notice restored(bool enabled) {
    return {Notice::Kind::TypingRestored, enabled ? 1u : 0u, 0};
}

Notice switched(bool enabled, std::u16string app) {
    return {Notice::Kind::SwitchToggled, enabled ? 1u : 0u, 0, std::move(app)};
}

constexpr std::u16string_view word = u"vieetj ";
constexpr std::u16string_view vietnamese = u"việt ";

// One window brought to the front, the word typed there and what it shows.
struct Visit {
    WindowId window;
    std::u16string_view shows;
};

struct StateCase {
    const char* name;
    std::vector<AppState> remembered;
    bool per_app;
    std::vector<Visit> visits;
    std::vector<Notice> told;  // what the main thread is told to store
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

const StateCase state_cases[] = {
    {"EveryStoreAppHasItsOwnState",
     {{u"calculatorapp.exe", false}, {u"hxoutlook.exe", true}},
     true,
     {{notepad, vietnamese},
      {desktop::calculator, word},
      {desktop::mail, vietnamese},
      {desktop::system_settings, vietnamese},
      {desktop::calculator, word}},
     {restored(false), restored(true), restored(false)}},
    {"ExplorerHasItsOwnState",
     {{u"explorer.exe", false}, {u"notepad.exe", true}},
     true,
     {{desktop::folder, word},
      {notepad, vietnamese},
      {desktop::run_box, word},
      {notepad, vietnamese}},
     {restored(false), restored(true), restored(false), restored(true)}},
    {"ShellWindowsKeepTheStateOfTheApplicationBefore",
     {{u"explorer.exe", false}},
     true,
     {{desktop::taskbar, vietnamese},
      {desktop::second_taskbar, vietnamese},
      {desktop::desktop_window, vietnamese},
      {desktop::task_switcher, vietnamese},
      {desktop::folder, word},
      {desktop::taskbar, word}},
     {restored(false)}},
    {"AStoreAppStillStartingKeepsTheState",
     {{u"applicationframehost.exe", false}},
     true,
     {{desktop::starting_store_app, vietnamese}},
     {}},
    {"AnApplicationWithoutAStateKeepsTheCurrentOne",
     {{u"calculatorapp.exe", false}},
     true,
     {{desktop::calculator, word}, {notepad, word}, {desktop::mail, word}},
     {restored(false)}},
    {"NothingFollowsWithTheSettingOff",
     {{u"calculatorapp.exe", false}},
     false,
     {{desktop::calculator, vietnamese}},
     {}},
};

class FirstKeyTest : public PerAppTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(FirstKeyTest, FollowsTheStateOfTheApplicationInFront) {
    const StateCase& c = GetParam();
    remember(c.remembered, c.per_app);
    for (const Visit& visit : c.visits) {
        const std::u16string& name = system.process_names[system.window_process[visit.window]];
        const std::u16string& window_class = system.window_classes[visit.window];
        EXPECT_EQ(typed_in(visit.window, word), visit.shows)
            << "in a window of class " << std::string(window_class.begin(), window_class.end())
            << " of " << std::string(name.begin(), name.end());
    }
    EXPECT_EQ(restorations(), c.told);
}

INSTANTIATE_TEST_SUITE_P(Desktops, FirstKeyTest, ::testing::ValuesIn(state_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the switch key is pressed, the window brought to the front just before (nothing typed
// there yet), and the application the switch is remembered for.
struct SwitchCase {
    const char* name;
    WindowId front;
    std::u16string remembered_for;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

const SwitchCase switch_cases[] = {
    {"StoreApp", desktop::calculator, u"CalculatorApp.exe"},
    {"AnotherStoreApp", desktop::mail, u"HxOutlook.exe"},
    {"ExplorerFolder", desktop::folder, u"explorer.exe"},
    {"TheTrayKeepsTheApplicationBefore", desktop::taskbar, u"notepad.exe"},
    {"TheDesktopKeepsTheApplicationBefore", desktop::desktop_window, u"notepad.exe"},
};

class SwitchPerAppTest : public PerAppTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchPerAppTest, IsRememberedForTheApplicationTheHookFoundInFront) {
    const SwitchCase& c = GetParam();
    remember({});
    EXPECT_EQ(typed_in(notepad, word), vietnamese);
    system.foreground = c.front;
    chord({lctrl}, lshift);  // the switch key
    EXPECT_EQ(system.posted, std::vector<Notice>{switched(false, c.remembered_for)});
    EXPECT_EQ(remembered_app_state(decision->settings().app_states, c.remembered_for), false);
}

INSTANTIATE_TEST_SUITE_P(Windows, SwitchPerAppTest, ::testing::ValuesIn(switch_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The main thread stores a switch a little later; coming back before that still finds it.
TEST_F(PerAppTest, ASwitchIsFollowedBeforeTheMainThreadStoredIt) {
    remember({{u"hxoutlook.exe", true}});
    EXPECT_EQ(typed_in(desktop::calculator, word), vietnamese);
    chord({lctrl}, lshift);  // the switch key
    EXPECT_EQ(typed_in(desktop::calculator, word), word);
    EXPECT_EQ(typed_in(desktop::mail, word), vietnamese);
    EXPECT_EQ(typed_in(desktop::calculator, word), word);
}

// The main thread stores the state the hook thread took and hands the stored record back, in the
// middle of the first word typed in the application: the word goes on.
TEST_F(PerAppTest, TheStoredStateHandedBackLeavesTheWordAlone) {
    Settings off = first_settings();
    off.enabled = false;
    off.remember_per_app = true;
    off.app_states = {{u"hxoutlook.exe", true}};
    start(off);
    system.foreground = desktop::mail;
    type(u"to");
    ASSERT_EQ(system.posted, std::vector<Notice>{restored(true)});
    Settings stored = off;
    stored.enabled = true;
    apply(stored);
    type(u"oi ");
    EXPECT_EQ(screen, u"tôi ");
}

// A Store app still starting shows its frame alone: nothing names it until its content arrives,
// which is seen without opening any process at every key.
TEST_F(PerAppTest, AStartingStoreAppIsFollowedOnceItsContentArrives) {
    remember({{u"photos.exe", false}});
    EXPECT_EQ(typed_in(desktop::starting_store_app, word), vietnamese);
    const int queries = system.process_queries;
    EXPECT_EQ(typed_in(desktop::starting_store_app, word), vietnamese);
    EXPECT_EQ(system.process_queries, queries);
    add(desktop::arriving_content());
    EXPECT_EQ(typed_in(desktop::starting_store_app, word), word);
    EXPECT_EQ(restorations(), std::vector<Notice>{restored(false)});
}

// Naming the application opens its process only when another window came to the front.
TEST_F(PerAppTest, TheProcessIsAskedOnlyWhenTheWindowChanges) {
    remember({{u"calculatorapp.exe", true}});
    typed_in(desktop::calculator, u"a ");
    const int queries = system.process_queries;
    EXPECT_EQ(typed_in(desktop::calculator, word), vietnamese);
    chord({lctrl}, lshift);  // the switch key
    EXPECT_EQ(system.process_queries, queries);
}

// The tray menu adds the application in front to the exclusions by its name: a Store app's own.
TEST_F(PerAppTest, AStoreAppIsExcludedByItsOwnName) {
    Settings excluding = first_settings();
    excluding.excluded_apps = {u"calculatorapp.exe"};
    start(excluding);
    EXPECT_EQ(typed_in(desktop::calculator, word), word);
    EXPECT_EQ(typed_in(desktop::mail, word), vietnamese);
}

}  // namespace
}  // namespace hv::typer::testing
