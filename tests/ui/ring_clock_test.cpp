/*
 * Pins down the timing helpers behind a rotating ring: angles from tick counts, which ready frame
 * of a drawn batch matches the current tick, and when the ring turns or must be redrawn. Ticks are
 * unsigned long long, so several cases sit at the counter's end to check that differences between
 * ticks wrap correctly. A batch holds its start tick and frame period, and ring_frame_at turns a
 * tick into a frame index, or into no_ring_frame, which asks for a new batch.
 */
#include "ui/ring_clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace hv::ui {
namespace {

TEST(RingClock, TurnsOnceEveryFortySeconds) {
    EXPECT_FLOAT_EQ(emblem_degrees(0), 0);
    // 40000 ticks make a whole turn, so 10000 is a quarter turn, 90 degrees, and 40000 comes back
    // to 0.
    EXPECT_FLOAT_EQ(emblem_degrees(10000), 90);
    // The last check below is 100000 whole turns plus half a turn, which must still give exactly
    // 180.
    EXPECT_FLOAT_EQ(emblem_degrees(40000), 0);
    // Days of running keep the angle exact.
    EXPECT_FLOAT_EQ(emblem_degrees(40000ull * 100000 + 20000), 180);
}

// ring_degrees measures from start on the same 40000-tick turn and keeps the angle in 0..360 even
// when tick lies before start.
TEST(RingClock, AngleFollowsTheClockFromTheStartEitherWay) {
    struct Case {
        const char* what;
        unsigned long long start;
        unsigned long long tick;
        float degrees;
    };
    // Start 15000 with tick 5000 is 10000 ticks back, a quarter turn backwards, so 270; 55000 back
    // to 5000 is a turn and a quarter back, also 270. The last row is the same 10000 ticks back
    // from the counter's maximum, where no value may wrap wrongly.
    const Case cases[] = {
        {"at the start", 5000, 5000, 0},
        {"a quarter turn later", 5000, 15000, 90},
        {"a turn and a half later", 5000, 65000, 180},
        {"a quarter turn before the start", 15000, 5000, 270},
        {"a whole turn before the start", 45000, 5000, 0},
        {"a turn and a quarter before the start", 55000, 5000, 270},
        {"from the start of the tick counter", 0, 30000, 270},
        {"before a start at the counter's end", std::numeric_limits<unsigned long long>::max(),
         std::numeric_limits<unsigned long long>::max() - 10000, 270},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ring_degrees(c.start, c.tick), c.degrees) << c.what;
    }
}

TEST(RingClock, ShowsTheNearestReadyFrameOrAsksForANewBatch) {
    // Five below the counter's maximum: used both as a clock that jumped far on and as a batch
    // start that the clock then wraps past.
    constexpr unsigned long long far_ahead = std::numeric_limits<unsigned long long>::max() - 5;
    struct Case {
        const char* what;
        RingBatch batch;
        // Frames of the batch drawn so far; an index at or past this count has no frame to show.
        int ready;
        unsigned long long now;
        // The period in force now; when it differs from the batch's own period, the batch is
        // discarded.
        unsigned period;
        int frame;
    };
    // Batch {1000, 66}: at 1033 the 33 ticks elapsed are half of 66 and round up to frame 1, while
    // 1032 stays on 0. At 1000 + 29*66 + 33 the index rounds to 30, past the 30 ready frames, so
    // no_ring_frame. With period 5, 8 ticks in is 1.6 frames and gives 2; 7 ticks is 1.4 and gives
    // 1.
    const Case cases[] = {
        {"the first frame at its own moment", {1000, 66}, 30, 1000, 66, 0},
        {"the first frame up to just under half a period later", {1000, 66}, 30, 1032, 66, 0},
        {"half a period rounds up to the next frame", {1000, 66}, 30, 1033, 66, 1},
        {"a frame in the middle of the batch", {1000, 66}, 30, 1000 + 10 * 66 + 20, 66, 10},
        {"the last frame", {1000, 66}, 30, 1000 + 29 * 66, 66, 29},
        {"past the last frame", {1000, 66}, 30, 1000 + 29 * 66 + 33, 66, no_ring_frame},
        {"a lone frame half a period on", {1000, 66}, 1, 1033, 66, no_ring_frame},
        {"nothing drawn yet", {1000, 66}, 0, 1000, 66, no_ring_frame},
        {"nothing drawn at the very first tick", {}, 0, 0, 66, no_ring_frame},
        {"the clock went back before the batch", {1000, 66}, 30, 999, 66, no_ring_frame},
        {"a clock gone back within the batch shows the earlier frame",
         {1000, 66},
         30,
         1000 + 5 * 66,
         66,
         5},
        {"the clock jumped by years", {1000, 66}, 30, far_ahead, 66, no_ring_frame},
        {"the counter wrapped past its end", {far_ahead, 66}, 30, 20, 66, no_ring_frame},
        {"a batch just before the counter's end", {far_ahead - 66, 66}, 30, far_ahead, 66, 1},
        {"the period grew since the batch", {1000, 66}, 30, 1000, 100, no_ring_frame},
        {"the period shrank since the batch", {1000, 66}, 30, 1066, 33, no_ring_frame},
        {"a longer period counts in its own frames", {1000, 100}, 30, 1000 + 250, 100, 3},
        {"an odd period rounds its half up", {1000, 5}, 30, 1000 + 5 + 3, 5, 2},
        {"an odd period keeps just under its half", {1000, 5}, 30, 1000 + 5 + 2, 5, 1},
        {"a period of 0 keeps the first frame", {1000, 0}, 30, 90000, 0, 0},
        {"a period of 0 still redraws after the clock went back",
         {1000, 0},
         30,
         999,
         0,
         no_ring_frame},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ring_frame_at(c.batch, c.ready, c.now, c.period), c.frame) << c.what;
    }
}

// Windows' "Show animations in Windows" off: the ring stands at its start angle and nothing
// keeps drawing it, whatever the window's state.
TEST(RingClock, TurnsOnlyWithAnimationsShownInAWindowInFront) {
    struct Case {
        const char* what;
        // Built as {animations shown, window in front}.
        RingMotion motion;
        bool turns;
        float degrees_a_quarter_turn_on;
    };
    // turns needs both flags, but degrees ignores whether the window is in front: with animations
    // shown the angle follows the clock, and with them off it stays 0.
    const Case cases[] = {
        {"animations shown, window in front", {true, true}, true, 90},
        {"animations shown, window behind or minimised", {true, false}, false, 90},
        {"animations off, window in front", {false, true}, false, 0},
        {"animations off, window behind or minimised", {false, false}, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.motion.turns(), c.turns) << c.what;
        EXPECT_FLOAT_EQ(c.motion.degrees(5000, 15000), c.degrees_a_quarter_turn_on) << c.what;
        EXPECT_FLOAT_EQ(c.motion.degrees(5000, 5000), 0) << c.what << ", at the start";
    }
}

TEST(RingClock, FramesDrawnAheadAreRedrawnWhenTheAnimationSettingChanges) {
    struct Case {
        const char* what;
        bool shown_before;
        bool shown_now;
        bool redraw;
    };
    const Case cases[] = {
        {"switched off while turning: the ring goes back to its start angle", true, false, true},
        {"switched on while standing: the ring starts turning", false, true, true},
        {"still on", true, true, false},
        {"still off", false, false, false},
    };
    for (const Case& c : cases) {
        // Each case starts in front with the old setting; follow_animation_setting must report
        // true exactly when the setting changes, and store the new value either way.
        RingMotion motion{c.shown_before, true};
        EXPECT_EQ(motion.follow_animation_setting(c.shown_now), c.redraw) << c.what;
        EXPECT_EQ(motion.animations_shown, c.shown_now) << c.what;
    }
}

TEST(RingClock, EachFrameOfABatchIsForItsOwnMoment) {
    const RingBatch batch{1000, 66};
    // tick_of(n) is start plus n periods, e.g. 1000 + 29*66 = 2914 for the last of 30 frames.
    EXPECT_EQ(batch.tick_of(0), 1000u);
    EXPECT_EQ(batch.tick_of(29), 1000u + 29 * 66);
    // The angle drawn into a frame is the one due when it is shown.
    for (int frame = 0; frame < 30; ++frame) {
        // Each frame's own tick must map back to that frame through ring_frame_at, so a frame
        // drawn for tick_of(n) is the one shown at that tick.
        EXPECT_EQ(ring_frame_at(batch, 30, batch.tick_of(frame), 66), frame) << "frame " << frame;
    }
}

}  // namespace
}  // namespace hv::ui
