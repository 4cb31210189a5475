/*
 * Maps millisecond ticks to the angle of a rotation taking 40 seconds per turn, and finds which
 * frame of a batch taken at a fixed period lies nearest to a given time.
 */
#include "ui/ring_clock.h"

namespace hv::ui {

namespace {

constexpr unsigned long long turn_ms = 40000;

}  // namespace

float emblem_degrees(unsigned long long elapsed_ms) {
    // E.g. 50000 ms is 10000 into a turn: 90 degrees.
    return static_cast<float>(elapsed_ms % turn_ms) * 360.0f / static_cast<float>(turn_ms);
}

float ring_degrees(unsigned long long start_tick, unsigned long long tick) {
    if (tick >= start_tick) {
        return emblem_degrees(tick - start_tick);
    }
    // Ticks before the start count backwards: 10000 ms early gives 30000 into the turn, 270
    // degrees.
    const unsigned long long back = (start_tick - tick) % turn_ms;
    return back == 0 ? 0.0f : emblem_degrees(turn_ms - back);
}

int ring_frame_at(const RingBatch& batch, int ready, unsigned long long now, unsigned period_ms) {
    if (ready <= 0 || now < batch.first_tick || batch.period_ms != period_ms) {
        return no_ring_frame;
    }
    if (period_ms == 0) {
        return 0;
    }
    // Divided before rounding, so a clock that jumped by years cannot overflow.
    const unsigned long long since = now - batch.first_tick;
    unsigned long long nearest = since / period_ms;
    // Rounds half up: with period 4, a remainder of 2 or more goes to the next frame.
    if (since % period_ms >= period_ms - period_ms / 2) {
        ++nearest;
    }
    return nearest < static_cast<unsigned long long>(ready) ? static_cast<int>(nearest)
                                                            : no_ring_frame;
}

}  // namespace hv::ui
