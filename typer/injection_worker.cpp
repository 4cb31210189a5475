#include "typer/injection_worker.h"

#include <bitset>

#include "typer/key_codes.h"
#include "typer/modifier_policy.h"
#include "typer/autocomplete.h"

namespace hv::typer {

void InjectionWorker::send(const InjectionJob& job, bool after_idle) {
    if (after_idle) {
        system_holds_ = sender_.held_sides();
        replayed_down_ &= system_holds_;
        unsettled_input_ = false;
    }
    if (job.action != KeyAction::Tap) {
        sender_.send_key({job.key, job.action});
        const ModifierSides bit = side_bit(job.key);
        if (job.action == KeyAction::Press) {
            system_holds_ |= bit;
            replayed_down_ |= bit;
        } else {
            system_holds_ &= static_cast<ModifierSides>(~bit);
            replayed_down_ &= static_cast<ModifierSides>(~bit);
        }
        return;
    }
    const ModifierFixup fixup = modifier_fixup(job.held, system_holds_);
    for (const KeyStroke& stroke : fixup.before) {
        sender_.send_key(stroke);
    }
    if (job.clear_autocomplete && job.backspaces > 0) {
        // The field answers only once it has handled what was sent before: a completion
        // that text brought is selected by then.
        if (unsettled_input_) {
            sender_.pause(pause_after_backspace_ms);
        }
        if (clear_autocomplete(sender_)) {
            sender_.pause(pause_after_backspace_ms);
        }
    }
    for (std::int32_t i = 0; i < job.backspaces; ++i) {
        sender_.send_backspace();
        sender_.pause(pause_after_backspace_ms);
        unsettled_input_ = false;
    }
    if (!job.insert_text.empty()) {
        sender_.send_text(job.insert_text);
        unsettled_input_ = true;
    }
    if (job.key != 0) {
        sender_.send_key({job.key, KeyAction::Tap});
        unsettled_input_ = true;
    }
    for (const KeyStroke& stroke : fixup.after) {
        sender_.send_key(stroke);
    }
}

void InjectionWorker::finish(const std::vector<InjectionJob>& dropped) {
    std::bitset<256> release;
    for (int i = 0; i < modifier_side_count; ++i) {
        if ((replayed_down_ & (1u << i)) != 0) {
            release.set(modifier_side_keys[i]);
        }
    }
    // A release dropped after a press dropped too leaves the system as it was; one without
    // its press among the dropped jobs undoes a press that reached the system, directly or
    // replayed.
    std::bitset<256> press_dropped;
    for (const InjectionJob& job : dropped) {
        const auto key = job.key;
        if (job.action == KeyAction::Press) {
            press_dropped.set(key);
        } else if (job.action == KeyAction::Release) {
            if (press_dropped.test(key)) {
                press_dropped.reset(key);
            } else {
                release.set(key);
            }
        }
    }
    replayed_down_ = 0;
    if (release.none()) {
        return;
    }
    sender_.send_key({vk::guard, KeyAction::Tap});
    for (int key = 0; key < 256; ++key) {
        if (release.test(static_cast<std::size_t>(key))) {
            sender_.send_key({static_cast<std::uint8_t>(key), KeyAction::Release});
        }
    }
}

void InjectionWorker::run(InjectionQueue& queue) {
    bool after_idle = true;
    while (auto job = queue.wait_next()) {
        send(*job, after_idle);
        after_idle = queue.job_done() == 0;
    }
    finish(queue.take_dropped());
}

}  // namespace hv::typer
