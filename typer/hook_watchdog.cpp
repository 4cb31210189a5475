/*
 * Decides, from the system's tick counts and an elsewhere flag, whether the low-level hooks still
 * get input. It keeps state across calls to look() for each stretch of missed input. Each look
 * either ends the stretch because the hooks saw the latest input, or ignores input made before the
 * install or before input came back to our desktop. Otherwise it times the stretch and reports
 * Lost once it passes unseen_limit_ms.
 */
#include "typer/hook_watchdog.h"

namespace hv::typer {

namespace {

// Differences of wrapping counters, read as signed: correct across the wrap.
std::int32_t difference(std::uint32_t later, std::uint32_t earlier) {
    // For example, later 5 and earlier 0xFFFFFFFB give 10 across the wrap, and a later that is
    // behind gives a negative result.
    return static_cast<std::int32_t>(later - earlier);
}

}  // namespace

HookWatchdog::Finding HookWatchdog::look(std::uint32_t last_input, std::uint32_t last_seen,
                                         std::uint32_t installed, std::uint32_t now,
                                         bool input_elsewhere) {
    if (input_elsewhere) {
        elsewhere_ = true;
        unseen_since_.reset();
        return Finding::Elsewhere;
    }
    if (elsewhere_) {
        elsewhere_ = false;
        back_since_ = now;
    }
    const auto slack = static_cast<std::int32_t>(clock_slack_ms);
    if (difference(last_input, last_seen) <= slack) {
        unseen_since_.reset();
        reinstalled_ = false;
        back_since_.reset();
        return Finding::Seen;
    }
    // Input made before the hooks went in, or on another desktop, or to unlock the session.
    const bool before_install = difference(last_input, installed) <= slack;
    // Input made at or before the moment input came back was made elsewhere.
    const bool before_return = back_since_ && difference(last_input, *back_since_) <= 0;
    if (before_install || before_return) {
        return reinstalled_ ? Finding::Reinstalled : Finding::Seen;
    }
    if (!unseen_since_) {
        unseen_since_ = now;
    }
    if (reinstalled_) {
        return Finding::StillUnseen;
    }
    if (now - *unseen_since_ < unseen_limit_ms) {
        return Finding::Unseen;
    }
    // This stays set until the hooks see input again, so Lost comes at most once per stretch.
    reinstalled_ = true;
    return Finding::Lost;
}

std::uint32_t HookWatchdog::unseen_for(std::uint32_t now) const {
    return unseen_since_ ? now - *unseen_since_ : 0;
}

}  // namespace hv::typer
