/*
 * Hands jobs from the hook thread to the worker under one mutex, counting pending jobs and
 * replayed modifier events per key side. push() raises both counts and wakes the worker.
 * wait_next() takes the front job and notes its replayed side, and job_done() lowers both counts,
 * so a job stays counted while it is being sent. wake_ serves wait_next() and stop(), and idle_
 * serves wait_until_idle().
 */
#include "typer/injection_queue.h"

#include <iterator>
#include <utility>

namespace hv::typer {

namespace {

// The key side a job replays on its own, 0 for any other job.
ModifierSides replayed_side(const InjectionJob& job) {
    return job.action == KeyAction::Tap ? 0 : side_bit(job.key);
}

// Expects exactly one bit set, as replayed_side returns when nonzero; for example, 0b0100 yields
// 2.
int side_index(ModifierSides side) {
    int index = 0;
    while ((side >> index) != 1) {
        ++index;
    }
    return index;
}

}  // namespace

void InjectionQueue::push(InjectionJob job) {
    {
        std::lock_guard guard(lock_);
        if (const ModifierSides side = replayed_side(job); side != 0) {
            ++modifier_events_[side_index(side)];
        }
        jobs_.push_back(std::move(job));
        ++pending_;
    }
    // Notified after the lock is released, so the woken worker does not block on it at once.
    wake_.notify_one();
}

std::int32_t InjectionQueue::pending_jobs() const {
    std::lock_guard guard(lock_);
    return pending_;
}

ModifierSides InjectionQueue::modifiers_queued() const {
    std::lock_guard guard(lock_);
    ModifierSides queued = 0;
    for (int i = 0; i < modifier_side_count; ++i) {
        if (modifier_events_[i] > 0) {
            queued |= static_cast<ModifierSides>(1u << i);
        }
    }
    return queued;
}

std::optional<InjectionJob> InjectionQueue::wait_next() {
    std::unique_lock guard(lock_);
    wake_.wait(guard, [this] { return stop_ || !jobs_.empty(); });
    if (stop_) {
        return std::nullopt;
    }
    InjectionJob job = std::move(jobs_.front());
    jobs_.pop_front();
    // The side is kept until job_done(), so modifiers_queued() still reports it while the replay
    // is being sent.
    in_hand_ = replayed_side(job);
    return job;
}

std::int32_t InjectionQueue::job_done() {
    std::int32_t left = 0;
    {
        std::lock_guard guard(lock_);
        left = --pending_;
        if (in_hand_ != 0) {
            --modifier_events_[side_index(in_hand_)];
            in_hand_ = 0;
        }
    }
    // Only the drop to zero wakes wait_until_idle() callers.
    if (left == 0) {
        idle_.notify_all();
    }
    return left;
}

bool InjectionQueue::wait_until_idle(std::chrono::milliseconds limit) {
    std::unique_lock guard(lock_);
    return idle_.wait_for(guard, limit, [this] { return pending_ == 0; });
}

void InjectionQueue::stop() {
    {
        std::lock_guard guard(lock_);
        stop_ = true;
    }
    wake_.notify_one();
}

std::vector<InjectionJob> InjectionQueue::take_dropped() {
    std::lock_guard guard(lock_);
    std::vector<InjectionJob> dropped(std::make_move_iterator(jobs_.begin()),
                                      std::make_move_iterator(jobs_.end()));
    jobs_.clear();
    return dropped;
}

}  // namespace hv::typer
