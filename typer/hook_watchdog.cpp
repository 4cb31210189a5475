#include "typer/hook_watchdog.h"

namespace hv::typer {

bool HookWatchdog::hooks_lost(std::uint32_t last_input, std::uint32_t last_seen,
                              std::uint32_t now) {
    // Differences of wrapping counters, read as signed: correct across the wrap.
    const bool unseen = static_cast<std::int32_t>(last_input - last_seen) >
                        static_cast<std::int32_t>(clock_slack_ms);
    if (!unseen) {
        unseen_since_.reset();
        reinstalled_ = false;
        return false;
    }
    if (!unseen_since_) {
        unseen_since_ = now;
    }
    if (reinstalled_ || now - *unseen_since_ < unseen_limit_ms) {
        return false;
    }
    reinstalled_ = true;
    return true;
}

}  // namespace hv::typer
