#pragma once

// The clock of the emblem's turning ring. The settings window draws the ring's frames ahead, a
// batch at a time, each for the moment it is due: frame i of a batch for its first tick plus i
// periods, because a frame drawn on its own costs a round trip through the renderer. A paint
// shows the ready frame nearest to the clock, or draws a new batch from now when none is near:
// the clock may have passed the last frame (the window was covered, inactive or busy), appear
// before the first (a tick counter that went back or wrapped), or frames may have been drawn for
// another period. Plain arithmetic on millisecond ticks, tested natively.

namespace hv::ui {

// The ring turns once every 40 seconds: its angle in degrees after `elapsed_ms`.
float emblem_degrees(unsigned long long elapsed_ms);

// The ring's angle at `tick` for a ring that started turning at `start_tick`. A tick before the
// start turns it back by as much, so the angle follows the clock without a jump.
float ring_degrees(unsigned long long start_tick, unsigned long long tick);

// How the ring moves. It turns only while Windows shows animations ("Show animations in
// Windows", which users turn off when motion makes them unwell) and the window is in front;
// without animations it stands at its start angle and no timer runs for it at all.
struct RingMotion {
    bool animations_shown = true;  // Windows' client-area animation setting
    bool in_front = false;         // the window is active and not minimised

    // Whether a timer keeps drawing new frames.
    bool turns() const { return animations_shown && in_front; }
    // Windows' setting, read again. True when it changed: frames drawn ahead for the old setting
    // would go on turning, or standing, for the rest of their batch.
    bool follow_animation_setting(bool shown) {
        const bool changed = shown != animations_shown;
        animations_shown = shown;
        return changed;
    }
    // The angle the ring is drawn at, at `tick`, for a ring started at `start_tick`.
    float degrees(unsigned long long start_tick, unsigned long long tick) const {
        return animations_shown ? ring_degrees(start_tick, tick) : 0.0f;
    }
};

// What the ready frames were drawn for.
struct RingBatch {
    unsigned long long first_tick = 0;
    unsigned period_ms = 0;

    // The moment frame `frame` of the batch is for.
    unsigned long long tick_of(int frame) const {
        return first_tick + static_cast<unsigned long long>(frame) * period_ms;
    }
};

inline constexpr int no_ring_frame = -1;

// The frame among `ready` frames of `batch` whose moment is nearest to `now` (half a period
// rounds up), for a ring that turns a frame every `period_ms`; no_ring_frame when a new batch is
// to be drawn from now: no frame is ready, the nearest would be past the last, `now` is before
// the batch's first tick, or the batch was drawn for another period. A period of 0 has every
// frame due at the first tick.
int ring_frame_at(const RingBatch& batch, int ready, unsigned long long now, unsigned period_ms);

}  // namespace hv::ui
