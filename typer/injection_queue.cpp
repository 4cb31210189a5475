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

void InjectionQueue::job_done() {
    std::lock_guard guard(lock_);
    --pending_;
}

void InjectionQueue::stop() {
    {
        std::lock_guard guard(lock_);
        stop_ = true;
    }
    wake_.notify_one();
}

}  // namespace hv::typer
