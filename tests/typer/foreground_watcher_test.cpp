// The foreground watcher's tests of full screen, input method and application name.
#include "typer/foreground_watcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fake_window_tree.h"
#include "store_app_desktop.h"

namespace hv::typer::testing {
namespace {

// The window in front by default: the fake maps it to app_process, whose file name is notepad.exe,
// so a first pass with no other setup makes the watcher remember notepad.exe.
constexpr WindowId app_window = 0x100;
constexpr std::uint32_t app_process = 42;
constexpr std::uint32_t own_process = 7;
// Task Manager, say: it runs elevated, this program does not.
constexpr WindowId elevated_window = 0x500;
constexpr std::uint32_t elevated_process = 77;
constexpr ScreenRect monitor = {0, 0, 1920, 1080};

// A scripted WatcherSystem. Tests set the public fields as the system's answers, then read back
// the counters and lists to see what the watcher asked for. The map lookups use operator[], so an
// unlisted window reads as an empty class and process 0, and an unlisted process reads as an empty
// file name.
class FakeWatcherSystem : public WatcherSystem {
  public:
    // wait_for_wake returns wakes[n] on its n-th call (from 0), and false once the list is used
    // up; `waits` counts every call, including those past the end.
    std::vector<bool> wakes;  // answers of successive waits; then timeouts
    std::vector<int> sleeps;
    // When set, the flag is raised as soon as `waits` reaches wakes.size(). With wakes = {false,
    // true, false}, the third wait raises it, so run() ends after exactly three waits.
    std::atomic<bool>* stop_after_waits = nullptr;
    std::size_t waits = 0;

    std::uint64_t now = 100'000;
    WindowId foreground = app_window;
    bool east_asian = false;
    WindowId ime_window = 0x300;
    // input_method_control answers command 5 with open_status and every other command with
    // conversion_mode; nullopt stands for a query that failed.
    std::optional<std::uintptr_t> open_status = 1;
    std::optional<std::uintptr_t> conversion_mode = 1;
    // Counts every input_method_control call, so tests can tell whether a pass asked the input
    // method at all.
    int ime_queries = 0;
    std::optional<int> notification_state = 1;  // not present
    std::map<WindowId, std::u16string> classes = {{app_window, u"Notepad"},
                                                  {elevated_window, u"TaskManagerWindow"}};
    bool maximized = false;
    // By default an ordinary window that lies inside the monitor rectangle, so nothing is full
    // screen until a test changes it.
    std::optional<ScreenRect> window = ScreenRect{100, 100, 800, 600};
    std::optional<ScreenRect> screen = monitor;
    std::map<WindowId, std::uint32_t> processes = {{app_window, app_process},
                                                   {elevated_window, elevated_process}};
    std::map<std::uint32_t, std::u16string> names = {{app_process, u"notepad.exe"},
                                                     {elevated_process, u"Taskmgr.exe"}};
    FakeWindowTree child_windows;

    // Checked before the increment, so the first call reads wakes[0].
    bool wait_for_wake(int) override {
        const bool woken = waits < wakes.size() && wakes[waits];
        ++waits;
        if (stop_after_waits != nullptr && waits >= wakes.size()) {
            *stop_after_waits = true;
        }
        return woken;
    }
    void sleep(int milliseconds) override { sleeps.push_back(milliseconds); }
    std::uint64_t tick_count() override { return now; }
    WindowId foreground_window() override { return foreground; }
    bool foreground_uses_east_asian_layout() override { return east_asian; }
    WindowId input_method_window(WindowId) override { return ime_window; }
    std::optional<std::uintptr_t> input_method_control(WindowId, unsigned command) override {
        ++ime_queries;
        return command == 5 ? open_status : conversion_mode;
    }
    std::optional<int> user_notification_state() override { return notification_state; }
    std::u16string window_class_name(WindowId w) override { return classes[w]; }
    WindowId find_child_window(WindowId parent, WindowId after,
                               std::u16string_view class_name) override {
        return child_windows.find(parent, after, class_name, classes);
    }
    bool is_maximized(WindowId) override { return maximized; }
    std::optional<ScreenRect> window_rect(WindowId) override { return window; }
    std::optional<ScreenRect> monitor_rect(WindowId) override { return screen; }
    std::uint32_t window_process_id(WindowId w) override { return processes[w]; }
    std::uint32_t own_process_id() override { return own_process; }
    std::u16string process_file_name(std::uint32_t p) override { return names[p]; }

    // The tick of the last input the system saw; HookTest moves it forward for each pass that has
    // input.
    std::uint32_t last_input = 0;
    int reinstalls = 0;
    int app_changes = 0;
    std::u16string input_desktop = u"Default";
    std::vector<std::string> log_lines;  // without their tick
    // The pipeline's shared state, where the hook thread marks the hooks alive.
    PipelineShared* shared = nullptr;

    std::uint32_t last_input_tick() override { return last_input; }
    // What the hook thread does once it has installed the hooks again.
    void reinstall_hooks() override {
        ++reinstalls;
        // Marks the hooks alive with the current tick cut to 32 bits, as the hook thread would. It
        // needs `shared`, which WatcherTest::SetUp sets.
        shared->hooks_installed(static_cast<std::uint32_t>(now));
    }
    std::u16string input_desktop_name() override { return input_desktop; }
    std::u16string own_desktop_name() override { return u"Default"; }
    bool elevated_above_us(std::uint32_t process_id) override {
        return process_id == elevated_process;
    }
    bool log_open() override { return true; }
    // Drops everything up to and including the first space (the tick), then one trailing newline.
    // With no space, find returns npos, npos + 1 wraps to 0, and nothing is dropped.
    void write_log(std::string_view line) override {
        line.remove_prefix(line.find(' ') + 1);
        if (!line.empty() && line.back() == '\n') {
            line.remove_suffix(1);
        }
        log_lines.emplace_back(line);
    }
    void app_changed() override { ++app_changes; }
};

// The members are built in declaration order, so system and shared exist before the watcher takes
// references to them.
class WatcherTest : public ::testing::Test {
  protected:
    FakeWatcherSystem system;
    PipelineShared shared;
    ForegroundWatcher watcher{system, shared};

    // Links the fake to the same shared state the watcher publishes into, so reinstall_hooks can
    // mark the hooks installed there.
    void SetUp() override { system.shared = &shared; }
};

// One full-screen scenario: the notification-state answer (nullopt when the query fails), the
// class and maximized state of the front window, its rectangle, and the expected result.
struct FullScreenCase {
    const char* name;
    std::optional<int> notification_state;
    std::u16string window_class;
    bool maximized;
    std::optional<ScreenRect> window;
    bool full_screen;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const FullScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// By this table, states 2, 3 and 4 count as full screen whatever the rectangle, while 5 does not.
// With 1, or with a failed query, the rectangle decides: it must reach every edge of the monitor
// (1079 instead of 1080 fails). A maximized window, the classes Progman, WorkerW and
// Shell_TrayWnd, or a missing rectangle do not count.
const FullScreenCase full_screen_cases[] = {
    {"OrdinaryWindow", 1, u"Notepad", false, ScreenRect{100, 100, 800, 600}, false},
    {"BorderlessCoveringTheMonitor", 1, u"Game", false, monitor, true},
    {"LargerThanTheMonitor", 1, u"Game", false, ScreenRect{-8, -8, 1928, 1088}, true},
    {"OneEdgeShort", 1, u"Game", false, ScreenRect{0, 0, 1920, 1079}, false},
    {"MaximizedIsNotFullScreen", 1, u"Game", true, monitor, false},
    {"Desktop", 1, u"Progman", false, monitor, false},
    {"DesktopWorker", 1, u"WorkerW", false, monitor, false},
    {"Taskbar", 1, u"Shell_TrayWnd", false, monitor, false},
    {"FailedRectangle", 1, u"Game", false, std::nullopt, false},
    {"Busy", 2, u"Notepad", false, ScreenRect{100, 100, 800, 600}, true},
    {"Direct3D", 3, u"Notepad", false, ScreenRect{100, 100, 800, 600}, true},
    {"Presentation", 4, u"Notepad", false, ScreenRect{100, 100, 800, 600}, true},
    {"QuietHours", 5, u"Notepad", false, ScreenRect{100, 100, 800, 600}, false},
    {"FailedQueryFallsBackToTheRectangle", std::nullopt, u"Game", false, monitor, true},
};

class FullScreenTest : public WatcherTest, public ::testing::WithParamInterface<FullScreenCase> {};

// A single pass must write the result into shared.fullscreen_active.
TEST_P(FullScreenTest, IsPublishedAtEveryPass) {
    const FullScreenCase& c = GetParam();
    system.notification_state = c.notification_state;
    system.classes[app_window] = c.window_class;
    system.maximized = c.maximized;
    system.window = c.window;
    watcher.pass(false);
    EXPECT_EQ(shared.fullscreen_active.load(), c.full_screen);
}

INSTANTIATE_TEST_SUITE_P(Windows, FullScreenTest, ::testing::ValuesIn(full_screen_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no window in front, the result is false even though the fake's rectangle covers the
// monitor.
TEST_F(WatcherTest, NoForegroundWindowIsNotFullScreen) {
    system.foreground = 0;
    system.window = monitor;
    watcher.pass(false);
    EXPECT_FALSE(shared.fullscreen_active);
}

struct ImeCase {
    const char* name;
    bool east_asian;
    WindowId ime_window;
    std::optional<std::uintptr_t> open_status;
    std::optional<std::uintptr_t> conversion_mode;
    bool native;
};

void PrintTo(const ImeCase& c, std::ostream* os) {
    *os << c.name;
}

// By this table, native mode needs an East Asian layout, an input-method window other than 0, and
// an open status that is answered and non-zero. Then conversion mode 0x19, or no answer at all,
// gives native, while 0x18 does not.
const ImeCase ime_cases[] = {
    {"WesternLayout", false, 0x300, 1, 1, false},
    {"NoInputMethodWindow", true, 0, 1, 1, false},
    {"OpenStatusUnanswered", true, 0x300, std::nullopt, 1, false},
    {"Closed", true, 0x300, 0, 1, false},
    {"OpenNative", true, 0x300, 1, 0x19, true},
    {"OpenDirectInput", true, 0x300, 1, 0x18, false},
    {"OpenModeUnanswered", true, 0x300, 1, std::nullopt, true},
};

class ImeTest : public WatcherTest, public ::testing::WithParamInterface<ImeCase> {};

TEST_P(ImeTest, NativeModeIsPublished) {
    const ImeCase& c = GetParam();
    system.east_asian = c.east_asian;
    system.ime_window = c.ime_window;
    system.open_status = c.open_status;
    system.conversion_mode = c.conversion_mode;
    // Starts from the opposite of the expected value, so the test fails unless the pass actually
    // writes the flag.
    shared.ime_native_active = !c.native;
    watcher.pass(false);
    EXPECT_EQ(shared.ime_native_active.load(), c.native);
}

INSTANTIATE_TEST_SUITE_P(States, ImeTest, ::testing::ValuesIn(ime_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Traced: the first pass asks. 600 ms later, with a key down 100 ms before, the pass asks nothing.
// Another 600 ms on, the last key is 700 ms old, so the pass asks again and sees conversion mode 0
// as not native.
TEST_F(WatcherTest, InputMethodIsNotAskedAgainWhileTheUserTypes) {
    system.east_asian = true;
    watcher.pass(false);
    const int asked = system.ime_queries;

    system.now += 600;
    shared.last_keydown_tick = system.now - 100;  // typing
    watcher.pass(false);
    EXPECT_EQ(system.ime_queries, asked);

    system.now += 600;  // quiet for 700 ms
    system.conversion_mode = 0;
    watcher.pass(false);
    EXPECT_GT(system.ime_queries, asked);
    EXPECT_FALSE(shared.ime_native_active);
}

// The interval is strict: 500 ms after the last test the pass does not ask, and at 501 ms it does.
TEST_F(WatcherTest, InputMethodTestedAtMostEvery500MsInTheSameWindow) {
    system.east_asian = true;
    watcher.pass(false);
    const int asked = system.ime_queries;
    system.now += 500;
    watcher.pass(false);
    EXPECT_EQ(system.ime_queries, asked);
    system.now += 1;
    watcher.pass(false);
    EXPECT_GT(system.ime_queries, asked);
}

// pass(true), the woken pass, asks even though a key went down this very tick. A new foreground
// window also makes the pass ask without any time passing.
TEST_F(WatcherTest, WakeUpOrNewWindowTestsTheInputMethodAtOnce) {
    system.east_asian = true;
    watcher.pass(false);
    shared.last_keydown_tick = system.now;
    int asked = system.ime_queries;
    watcher.pass(true);
    EXPECT_GT(system.ime_queries, asked);

    asked = system.ime_queries;
    system.foreground = 0x200;
    watcher.pass(false);
    EXPECT_GT(system.ime_queries, asked);
}

struct AppNameCase {
    const char* name;
    std::u16string window_class;
    std::uint32_t process;
    std::u16string file_name;
    std::u16string remembered;
};

void PrintTo(const AppNameCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case switches the front window away from notepad.exe. Shell windows, the program's own
// process, an empty file name and process 0 leave notepad.exe remembered. Explorer's folder and
// dialog windows take the file name as given, with its letter case kept.
const AppNameCase app_name_cases[] = {
    {"Application", u"Chrome_WidgetWin_1", 50, u"chrome.exe", u"chrome.exe"},
    {"KeepsLetterCase", u"OpusApp", 50, u"WINWORD.EXE", u"WINWORD.EXE"},
    {"Taskbar", u"Shell_TrayWnd", 50, u"explorer.exe", u"notepad.exe"},
    {"TrayOverflow", u"NotifyIconOverflowWindow", 50, u"explorer.exe", u"notepad.exe"},
    {"XamlOverflow", u"TopLevelWindowForOverflowXamlIsland", 50, u"x.exe", u"notepad.exe"},
    {"Desktop", u"Progman", 50, u"explorer.exe", u"notepad.exe"},
    {"ExplorerWindow", u"CabinetWClass", 50, u"Explorer.EXE", u"Explorer.EXE"},
    {"ExplorerDialog", u"#32770", 50, u"explorer.exe", u"explorer.exe"},
    {"ExplorerTaskSwitcher", u"XamlExplorerHostIslandWindow", 50, u"explorer.exe", u"notepad.exe"},
    {"SecondTaskbar", u"Shell_SecondaryTrayWnd", 50, u"explorer.exe", u"notepad.exe"},
    {"OwnSettingsWindow", u"HalverinSettings", own_process, u"Halverin.exe", u"notepad.exe"},
    {"UnreadableProcess", u"Secure", 50, u"", u"notepad.exe"},
    {"NoProcess", u"Ghost", 0, u"", u"notepad.exe"},
};

class AppNameTest : public WatcherTest, public ::testing::WithParamInterface<AppNameCase> {};

// The first pass has to record notepad.exe; otherwise a case that keeps the old name would prove
// nothing.
TEST_P(AppNameTest, RemembersTheApplicationTheUserWorksIn) {
    const AppNameCase& c = GetParam();
    watcher.pass(false);
    ASSERT_EQ(shared.app_name.get(), u"notepad.exe");
    system.foreground = 0x200;
    system.classes[0x200] = c.window_class;
    system.processes[0x200] = c.process;
    // Indexed by c.process, so the NoProcess case gives process 0 an empty name as well.
    system.names[c.process] = c.file_name;
    watcher.pass(false);
    EXPECT_EQ(shared.app_name.get(), c.remembered);
}

INSTANTIATE_TEST_SUITE_P(Windows, AppNameTest, ::testing::ValuesIn(app_name_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The desktop of store_app_desktop.h: a Store app is named by the process of its content, every
// one by its own, and the shell's windows leave the name as it was.
class StoreAppDesktopTest : public WatcherTest {
  protected:
    // Builds the model desktop: classes, processes and the child lists the fake's
    // find_child_window searches. The first pass then counts as one application change.
    void SetUp() override {
        for (const desktop::ModelWindow& w : desktop::windows()) {
            add(w);
        }
        system.names.insert(desktop::processes.begin(), desktop::processes.end());
        watcher.pass(false);
        ASSERT_EQ(shared.app_name.get(), u"notepad.exe");
    }
    void add(const desktop::ModelWindow& w) {
        system.classes[w.id] = w.class_name;
        system.processes[w.id] = w.process;
        if (w.parent != 0) {
            system.child_windows.children[w.parent].push_back(w.id);
        }
    }
    // Advances the clock 50 ms before each pass, so passes are spaced like the watcher's own.
    std::u16string name_after_front(WindowId window) {
        system.foreground = window;
        system.now += 50;
        watcher.pass(false);
        return shared.app_name.get();
    }
};

// Six changes in all. The SetUp pass (notepad), calculator, mail, system settings, folder and
// calculator again each change the name. The taskbar and the desktop keep it, and the run box
// repeats explorer.exe.
TEST_F(StoreAppDesktopTest, EveryStoreAppHasItsOwnName) {
    EXPECT_EQ(name_after_front(desktop::calculator), u"CalculatorApp.exe");
    EXPECT_EQ(name_after_front(desktop::mail), u"HxOutlook.exe");
    EXPECT_EQ(name_after_front(desktop::taskbar), u"HxOutlook.exe");
    EXPECT_EQ(name_after_front(desktop::system_settings), u"SystemSettings.exe");
    EXPECT_EQ(name_after_front(desktop::folder), u"explorer.exe");
    EXPECT_EQ(name_after_front(desktop::desktop_window), u"explorer.exe");
    EXPECT_EQ(name_after_front(desktop::run_box), u"explorer.exe");
    EXPECT_EQ(name_after_front(desktop::calculator), u"CalculatorApp.exe");
    EXPECT_EQ(system.app_changes, 6);
}

// Two changes: the SetUp pass, then Photos once the content window is added. The two passes made
// before the content arrived change nothing.
TEST_F(StoreAppDesktopTest, AStartingStoreAppIsNamedWhenItsContentArrives) {
    EXPECT_EQ(name_after_front(desktop::starting_store_app), u"notepad.exe");
    EXPECT_EQ(name_after_front(desktop::starting_store_app), u"notepad.exe");
    add(desktop::arriving_content());
    EXPECT_EQ(name_after_front(desktop::starting_store_app), u"Photos.exe");
    EXPECT_EQ(system.app_changes, 2);
}

// Renaming the process under the same window has no effect: the name is read again only when a
// different window comes to the front.
TEST_F(WatcherTest, NameIsReadOnlyWhenTheWindowChanges) {
    watcher.pass(false);
    system.names[app_process] = u"renamed.exe";
    watcher.pass(false);
    EXPECT_EQ(shared.app_name.get(), u"notepad.exe");
}

// One sleep of 40 ms follows the single wake among the three waits; the timed-out waits cause no
// sleep.
TEST_F(WatcherTest, RunSettlesAfterWakeUpsAndEndsAtTheStopFlag) {
    std::atomic<bool> stop{false};
    system.wakes = {false, true, false};
    system.stop_after_waits = &stop;
    watcher.run(stop);
    EXPECT_EQ(system.waits, 3u);
    EXPECT_EQ(system.sleeps, std::vector<int>{40});
}

// An already raised flag ends run() before its first wait.
TEST_F(WatcherTest, RunReturnsAtOnceWhenStopped) {
    std::atomic<bool> stop{true};
    watcher.run(stop);
    EXPECT_EQ(system.waits, 0u);
}

TEST_F(WatcherTest, EveryChangeOfApplicationIsToldToTheMainWindow) {
    constexpr WindowId other_window = 0x200;
    constexpr WindowId second_notepad = 0x300;
    system.processes[other_window] = 43;
    system.names[43] = u"code.exe";
    system.processes[second_notepad] = 44;
    system.names[44] = u"notepad.exe";
    const WindowId order[] = {app_window, app_window, other_window, second_notepad};
    const int expected[] = {1, 1, 2, 3};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        system.foreground = order[i];
        system.now += 50;
        watcher.pass(false);
        EXPECT_EQ(system.app_changes, expected[i]) << i;
    }
    // The program's own window and the shell leave the application as it was.
    system.processes[0x400] = own_process;
    system.foreground = 0x400;
    watcher.pass(false);
    EXPECT_EQ(system.app_changes, 3);
}

// Passes 50 ms apart, each written as one character: what happened since the previous pass.
//   s  input the hooks saw (their clock reads it a little earlier than the system's)
//   u  input they did not see
//   .  no input
//   L  input while the session is locked, l  none while it is locked
//   W  input while the secure desktop Winlogon has it
//   E  input into an elevated window in front, which Windows keeps from our hooks
// The fake installs the hooks again as the hook thread does.
struct HookCase {
    const char* name;
    std::string passes;
    std::vector<std::size_t> reinstalled_at;  // the passes that asked for a reinstall
    // The log lines the case expects, in order, with the tick already stripped by the fake.
    std::vector<std::string> log;
    std::uint64_t start = 100'000;  // the time of the first pass
};

std::string repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// Each character is one pass, 50 ms apart, so pass 20 comes 1000 ms after the first. The wrap case
// starts 400 ms before 2^32, so the 32-bit ticks wrap at the eighth pass, and the reinstall must
// still come at pass 20.
const HookCase hook_cases[] = {
    {"InputTheHooksSawIsFine", repeat('s', 60), {}, {}},
    {"MissedInputKeepsComingAfterTheReinstall",
     repeat('u', 80),
     {20},
     {"HOOKS lost: input unseen for 1000 ms, installing them again",
      "HOOKS still miss input: installed again once, not again until they see some"}},
    {"TheReinstallIsNoInputSeen",
     repeat('u', 21) + repeat('.', 10) + repeat('u', 40),
     {20},
     {"HOOKS lost: input unseen for 1000 ms, installing them again",
      "HOOKS still miss input: installed again once, not again until they see some"}},
    {"ANewStretchAfterTheHooksSawInputAgain",
     repeat('u', 25) + "s" + repeat('u', 25),
     {20, 47},
     {"HOOKS lost: input unseen for 1000 ms, installing them again",
      "HOOKS still miss input: installed again once, not again until they see some",
      "HOOKS see input again", "HOOKS lost: input unseen for 1000 ms, installing them again",
      "HOOKS still miss input: installed again once, not again until they see some"}},
    {"NoneWhileTheSessionIsLocked",
     repeat('L', 60) + repeat('l', 10) + repeat('.', 40),
     {},
     {"HOOKS not watched while the session is locked"}},
    {"NoneWhileTheSecureDesktopHasTheInput",
     "." + repeat('W', 60) + repeat('.', 40),
     {},
     {"DESKTOP input on Winlogon: held keys forgotten",
      "HOOKS not watched while desktop Winlogon has the input",
      "DESKTOP input on Default: held keys forgotten"}},
    {"NoneWhileAnElevatedWindowIsInFront",
     "s" + repeat('E', 60) + repeat('.', 10) + repeat('s', 10),
     {},
     {"HOOKS not watched while an elevated window is in front",
      "ELEVATED window left the front: held keys forgotten"}},
    {"HooksLostWhileAnElevatedWindowWasInFrontAreInstalledAgainAfterwards",
     repeat('E', 30) + repeat('u', 30),
     {51},
     {"HOOKS not watched while an elevated window is in front",
      "ELEVATED window left the front: held keys forgotten",
      "HOOKS lost: input unseen for 1000 ms, installing them again",
      "HOOKS still miss input: installed again once, not again until they see some"}},
    {"HooksLostWhileLockedAreInstalledAgainAfterTheUnlock",
     repeat('L', 30) + repeat('u', 30),
     {51},
     {"HOOKS not watched while the session is locked",
      "HOOKS lost: input unseen for 1000 ms, installing them again",
      "HOOKS still miss input: installed again once, not again until they see some"}},
    {"AcrossTheWrapOfTheTickCount",
     repeat('u', 40),
     {20},
     {"HOOKS lost: input unseen for 1000 ms, installing them again",
      "HOOKS still miss input: installed again once, not again until they see some"},
     0x1'0000'0000ull - 400},
};

void PrintTo(const HookCase& c, std::ostream* os) {
    *os << c.name;
}

class HookTest : public WatcherTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(HookTest, LostHooksAreInstalledAgainOncePerStretchOfMissedInput) {
    const HookCase& c = GetParam();
    // Starts 50 ms early, because the loop adds 50 ms before each pass, which puts the first pass
    // at c.start.
    system.now = c.start - 50;
    // Cut to 32 bits, as the system's tick and the shared hook ticks are, so the wrap case really
    // wraps.
    const auto tick = [this] { return static_cast<std::uint32_t>(system.now); };
    // Hooks, the last hook event and the last system input all start 1050 ms before the first
    // pass, so no case begins with input the hooks missed.
    shared.hooks_installed(tick() - 1000);  // the start
    shared.last_hook_event_tick = tick() - 1000;
    system.last_input = tick() - 1000;
    std::vector<std::size_t> reinstalled_at;
    for (std::size_t i = 0; i < c.passes.size(); ++i) {
        system.now += 50;
        const char what = c.passes[i];
        // Each pass sets every condition afresh, so a letter's effect lasts exactly one pass.
        shared.session_locked = what == 'L' || what == 'l';
        system.input_desktop = what == 'W' ? u"Winlogon" : u"Default";
        system.foreground = what == 'E' ? elevated_window : app_window;
        // Every letter but '.' and 'l' is input the system saw, even when the hooks could not.
        if (what != '.' && what != 'l') {
            system.last_input = tick();
        }
        if (what == 's') {
            // The hooks' clock reads the input 30 ms earlier than the system's, matching "a little
            // earlier" in the key above.
            shared.last_hook_event_tick = tick() - 30;
        }
        const int before = system.reinstalls;
        watcher.pass(false);
        // A reinstall is recorded by the index of the pass that asked for it, matching
        // reinstalled_at.
        if (system.reinstalls != before) {
            reinstalled_at.push_back(i);
        }
    }
    EXPECT_EQ(reinstalled_at, c.reinstalled_at);
    EXPECT_EQ(system.log_lines, c.log);
}

INSTANTIATE_TEST_SUITE_P(Episodes, HookTest, ::testing::ValuesIn(hook_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys let go of on another desktop never reach the hooks: the hook thread is told to forget
// which keys it saw held, at each change of the desktop that has the input.
TEST_F(WatcherTest, AChangeOfInputDesktopMakesTheHookForgetHeldKeys) {
    watcher.pass(false);
    EXPECT_FALSE(shared.forget_held_keys) << "the first look is no change";
    // Every change raises the flag, including a change to an empty desktop name; the final repeat
    // of Default is no change and leaves it false.
    const std::u16string desktops[] = {u"Winlogon", u"", u"Default", u"Default"};
    const bool forget[] = {true, true, true, false};
    for (std::size_t i = 0; i < std::size(desktops); ++i) {
        system.input_desktop = desktops[i];
        // Cleared before each pass, so a stale true from the previous pass cannot satisfy the
        // check.
        shared.forget_held_keys = false;
        watcher.pass(false);
        EXPECT_EQ(shared.forget_held_keys.load(), forget[i])
            << "input desktop " << std::string(desktops[i].begin(), desktops[i].end());
    }
}

}  // namespace
}  // namespace hv::typer::testing
