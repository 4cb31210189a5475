/*
 * Hands application names between threads by number: put stores a name under a fresh nonzero
 * number in a bounded queue, and take removes the entry with that number; both hold the one mutex.
 */
#include "app/switched_apps.h"

namespace hv::app {

std::uint32_t SwitchedApps::put(std::u16string_view app) {
    const std::lock_guard<std::mutex> hold(lock_);
    // When the counter wraps from its largest value back to 0, it moves on to 1, so 0 is never
    // given out.
    if (++last_ == 0) {
        last_ = 1;
    }
    waiting_.emplace_back(last_, app);
    if (waiting_.size() > kept) {
        waiting_.pop_front();
    }
    return last_;
}

std::optional<std::u16string> SwitchedApps::take(std::uint64_t number) {
    const std::lock_guard<std::mutex> hold(lock_);
    for (auto entry = waiting_.begin(); entry != waiting_.end(); ++entry) {
        if (entry->first == number) {
            std::u16string app = std::move(entry->second);
            waiting_.erase(entry);
            return app;
        }
    }
    return std::nullopt;
}

}  // namespace hv::app
