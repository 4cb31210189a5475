// Clicks while corrections are still being sent. A click reaches the application in its place
// among the input the system queues for it: after the events the worker has sent, before those
// it has yet to send. The text box (FakeApplication) handles each event as it arrives, so that
// order is the one Windows gives the application's input queue.
#include <gtest/gtest.h>

#include "decision_harness.h"

namespace hv::typer::testing {
namespace {

class ClickTest : public DecisionTest {};

// The text box lays its text out as a grid, a line a row: {x, y} is before character x of
// line y.
constexpr ScreenPoint end_of_line_1{5, 0};  // after "Hello"
constexpr ScreenPoint start_of_text{0, 0};

// Keys typed, a click, more keys: whether the worker keeps up or not, what was typed before the
// click lands where it was typed, corrected, and what comes after lands at the click.
TEST_F(ClickTest, WhatWasTypedBeforeAClickLandsWhereItWasTyped) {
    struct Case {
        const char* name;
        bool keep_english;
        std::u16string_view before;
        ScreenPoint point;
        std::u16string_view after;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {"an English word restored at its end", true, u"Hello{Enter}This is a test of ",
         end_of_line_1, u"Z", u"HelloZ\nThis is a test of "},
        {"Vietnamese words", false, u"Hello{Enter}Nguwowif Vieetj Nam raats thuwowng",
         end_of_line_1, u"Z", u"HelloZ\nNgười Việt Nam rất thương"},
        {"a word still being typed", false, u"dduwowcj", start_of_text, u"Z", u"Zđược"},
        {"the user's Backspace", false, u"Hello{Enter}vieet{Back}", end_of_line_1, u"Z",
         u"HelloZ\nviê"},
    };
    for (const Case& c : cases) {
        for (bool fast : {true, false}) {
            Settings settings = first_settings();
            settings.keep_english = c.keep_english;
            app = FakeApplication{};
            app.caps_lock = &system.caps_lock;
            start(settings);
            fast_worker = fast;
            type(c.before);
            const bool pending = shared.queue.pending_jobs() > 0;
            const Verdict expected = pending ? Verdict::Swallow : Verdict::Pass;
            EXPECT_EQ(click(c.point), std::pair(expected, expected)) << c.name;
            type(c.after);
            run_worker();
            EXPECT_EQ(screen, c.shown) << (fast ? "fast, " : "busy, ") << c.name;
            EXPECT_TRUE(app.faults.empty()) << c.name;
        }
    }
}

// The release goes the way its press went: held back behind the jobs with a press held back,
// at once with one that passed, so the application never gets a release before its press.
TEST_F(ClickTest, TheReleaseFollowsItsPress) {
    fast_worker = false;
    type(u"nhaf");
    const MouseInput press{MouseEvent::ButtonDown, MouseButton::Left, end_of_text};
    const MouseInput release{MouseEvent::ButtonUp, MouseButton::Left, end_of_text};
    EXPECT_EQ(decision->on_mouse(press), Verdict::Swallow);
    run_worker();
    EXPECT_EQ(decision->on_mouse(release), Verdict::Pass);  // the press was sent meanwhile

    EXPECT_EQ(decision->on_mouse(press), Verdict::Pass);  // nothing pending
    type(u"dd");
    EXPECT_GT(pending(), 0);
    EXPECT_EQ(decision->on_mouse(release), Verdict::Pass);
    run_worker();
    const std::vector<InjectionJob> clicks = [this] {
        std::vector<InjectionJob> replayed;
        for (const InjectionJob& job : sent_jobs) {
            if (job.click) {
                replayed.push_back(job);
            }
        }
        return replayed;
    }();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks.front().click->down);
}

// The system refuses injected input to a process with higher rights: a click on its window
// would be lost if it were replayed, so it passes, as does its release. The worker's input is
// refused there as well, so no Backspace of the jobs acts at its caret.
TEST_F(ClickTest, AClickOnAnElevatedWindowPasses) {
    system.window_at_pointer = 0x200;
    system.window_process[0x200] = 43;
    system.process_elevated[43] = true;
    fast_worker = false;
    type(u"nhaf");
    ASSERT_GT(pending(), 0);
    EXPECT_EQ(click(end_of_text), std::pair(Verdict::Pass, Verdict::Pass));

    system.elevated = true;  // a program with the same rights reaches it
    type(u"f");
    ASSERT_GT(pending(), 0);
    EXPECT_EQ(click(end_of_text), std::pair(Verdict::Swallow, Verdict::Swallow));
}

// The worker's own replay is no click of the user's: it passes untouched and abandons nothing.
TEST_F(ClickTest, TheWorkersReplayPassesUntouched) {
    type(u"vieet");
    const MouseInput replay{MouseEvent::ButtonDown, MouseButton::Left, end_of_text,
                            injection_marker};
    EXPECT_EQ(decision->on_mouse(replay), Verdict::Pass);
    type(u"j");
    EXPECT_EQ(screen, u"việt");
}

}  // namespace
}  // namespace hv::typer::testing
