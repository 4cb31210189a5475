#include "typer/injection_queue.h"

#include <utility>

namespace hv::typer {

void InjectionQueue::push(InjectionJob job) {
    {
        std::lock_guard guard(lock_);
        jobs_.push_back(std::move(job));
        ++pending_;
    }
    wake_.notify_one();
}

std::int32_t InjectionQueue::pending_jobs() const {
    std::lock_guard guard(lock_);
    return pending_;
}

std::optional<InjectionJob> InjectionQueue::wait_next() {
    std::unique_lock guard(lock_);
    wake_.wait(guard, [this] { return stop_ || !jobs_.empty(); });
    if (stop_) {
        return std::nullopt;
    }
    InjectionJob job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

std::int32_t InjectionQueue::job_done() {
    std::int32_t left = 0;
    {
        std::lock_guard guard(lock_);
        left = --pending_;
    }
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

}  // namespace hv::typer
