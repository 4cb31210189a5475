#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "typer/injection_job.h"

namespace hv::typer {

// The jobs between the hook thread (producer) and the injection worker (consumer). One lock
// guards the jobs, the count of jobs not yet completely sent, the count of replayed modifier
// events per key side and the stop flag; it is never held while input is sent or while the
// worker pauses.
class InjectionQueue {
  public:
    // Appends a job and wakes the worker. The job counts as pending until job_done().
    void push(InjectionJob job);
    // Jobs queued or being sent. A key that arrives while this is above 0 must be queued too,
    // so that it reaches the application after the text of those jobs.
    std::int32_t pending_jobs() const;
    // The modifier sides whose replayed press or release is queued or being sent: for them the
    // system does not yet hold what the user holds.
    ModifierSides modifiers_queued() const;

    // Worker side: waits for the next job; nothing once stop() was called (jobs still waiting
    // are dropped then).
    std::optional<InjectionJob> wait_next();
    // Worker side: the last event of the job taken by wait_next() was sent. Returns the jobs
    // still pending; at 0 the worker has caught up with the keyboard.
    std::int32_t job_done();

    // Waits until no job is pending, at most `limit`; whether that happened.
    bool wait_until_idle(std::chrono::milliseconds limit);
    // Makes wait_next() return nothing from now on and wakes the worker.
    void stop();
    // After stop(): the jobs that were still waiting, in order; they will never be sent.
    std::vector<InjectionJob> take_dropped();

  private:
    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<InjectionJob> jobs_;
    std::int32_t pending_ = 0;
    std::array<std::int32_t, modifier_side_count> modifier_events_{};  // replays, per side
    ModifierSides in_hand_ = 0;  // the side of the replay the worker sends now, if it is one
    bool stop_ = false;
};

}  // namespace hv::typer
