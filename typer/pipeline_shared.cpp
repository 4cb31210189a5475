/*
 * Mutex-guarded slots that hand values between the pipeline's threads: each method holds its own
 * lock only for the copy or move, and SendModesSlot also bumps a version that readers can poll
 * without the lock.
 */
#include "typer/pipeline_shared.h"

#include <utility>

namespace hv::typer {

void PendingSettings::put(const Settings& settings) {
    std::lock_guard guard(lock_);
    settings_ = settings;
    pending_ = true;
}

std::optional<Settings> PendingSettings::take() {
    std::lock_guard guard(lock_);
    if (!pending_) {
        return std::nullopt;
    }
    // Clearing the flag makes a second take return nothing until the next put, which overwrites
    // the moved-from record.
    pending_ = false;
    return std::move(settings_);
}

void AppNameSlot::set(std::u16string name) {
    std::lock_guard guard(lock_);
    name_ = std::move(name);
}

std::u16string AppNameSlot::get() const {
    std::lock_guard guard(lock_);
    return name_;
}

void SendModesSlot::set(std::vector<AppSendMode> modes) {
    std::lock_guard guard(lock_);
    modes_ = std::move(modes);
    version_.fetch_add(1, std::memory_order_release);
}

std::vector<AppSendMode> SendModesSlot::get() const {
    std::lock_guard guard(lock_);
    return modes_;
}

void PipelineShared::hooks_installed(std::uint32_t tick) {
    hooks_installed_tick.store(tick);
    // Keys let go of while no hook of ours was there were never seen.
    forget_held_keys.store(true);
}

}  // namespace hv::typer
