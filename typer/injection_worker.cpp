#include "typer/injection_worker.h"

#include <bitset>
#include <utility>

#include "typer/key_codes.h"
#include "typer/modifier_policy.h"
#include "typer/autocomplete.h"
#include "typer/send_way.h"

namespace hv::typer {

namespace {

bool is_high_surrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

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
    if (job.click) {
        sender_.send_mouse(*job.click);
        buttons_down_[static_cast<std::size_t>(job.click->button)] =
            job.click->down ? std::optional(job.click->point) : std::nullopt;
        unsettled_input_ = true;
    }
    const bool edits = job.backspaces > 0 || !job.insert_text.empty();
    const SendWay way = edits ? sender_.focused_send_way() : send_way(SendMode::Standard);
    // A control that ignores Unicode input would get the invisible character's Backspace alone,
    // which erases a letter; such controls (consoles, remote viewers) complete nothing inline.
    if (job.clear_autocomplete && job.backspaces > 0 && way.mode != SendMode::Clipboard) {
        // The field answers only once it has handled what was sent before: a completion
        // that text brought is selected by then. A question is answered ahead of input still
        // queued, so even a field that takes its input in order needs the time.
        if (unsettled_input_) {
            sender_.pause(standard_pause_ms);
        }
        if (clear_autocomplete(sender_)) {
            settle(way);
        }
    }
    switch (way.mode) {
        case SendMode::Fast:
            send_fast(job.backspaces, job.insert_text);
            break;
        case SendMode::Paced:
            send_paced(job.backspaces, job.insert_text, way);
            break;
        case SendMode::Select:
            send_over_selection(job.backspaces, job.insert_text, job.held, way);
            break;
        case SendMode::Clipboard:
            send_backspaces(job.backspaces, way);
            send_pasted(job.insert_text, job.held);
            break;
        case SendMode::Automatic:
        case SendMode::Standard:
            send_backspaces(job.backspaces, way);
            send_pieces(job.insert_text, way);
            break;
    }
    if (job.key != 0) {
        sender_.send_key({job.key, KeyAction::Tap});
        unsettled_input_ = true;
    }
    for (const KeyStroke& stroke : fixup.after) {
        sender_.send_key(stroke);
    }
}

void InjectionWorker::settle(const SendWay& way) {
    if (way.pause_ms > 0) {
        sender_.pause(way.pause_ms);
    }
}

void InjectionWorker::send_backspaces(std::int32_t count, const SendWay& way) {
    for (std::int32_t i = 0; i < count; ++i) {
        sender_.send_backspace();
        settle(way);
        unsettled_input_ = false;
    }
}

void InjectionWorker::send_pieces(std::u16string_view text, const SendWay& way) {
    while (!text.empty()) {
        const std::size_t length = next_piece_length(text);
        sender_.send_text(text.substr(0, length));
        unsettled_input_ = true;
        text.remove_prefix(length);
        if (!text.empty()) {
            settle(way);
        }
    }
}

void InjectionWorker::send_fast(std::int32_t backspaces, std::u16string_view text) {
    const std::size_t first = next_piece_length(text);
    if (backspaces > 0) {
        sender_.send_erase_and_text(backspaces, text.substr(0, first));
        unsettled_input_ = first > 0;
        text.remove_prefix(first);
    }
    send_pieces(text, send_way(SendMode::Fast));
}

void InjectionWorker::send_paced(std::int32_t backspaces, std::u16string_view text,
                                 const SendWay& way) {
    // A key sent at the end of the job before, or as a job of its own, had no pause after it:
    // this edit's first event must not come close behind it.
    if (unsettled_input_) {
        settle(way);
    }
    send_backspaces(backspaces, way);
    while (!text.empty()) {
        // A surrogate pair is one character, sent whole.
        const std::size_t length = text.size() > 1 && is_high_surrogate(text[0]) ? 2 : 1;
        sender_.send_text(text.substr(0, length));
        text.remove_prefix(length);
        settle(way);
        unsettled_input_ = false;
    }
}

void InjectionWorker::send_over_selection(std::int32_t backspaces, std::u16string_view text,
                                          ModifierSides held, const SendWay& way) {
    if (backspaces == 0) {
        send_pieces(text, way);
        return;
    }
    // Ctrl+Shift+Left would select words, Alt+Shift may switch the keyboard layout: only Shift
    // goes with Left, and the user's modifiers come back after it.
    const ModifierFixup lifted = modifier_fixup(0, held);
    for (const KeyStroke& stroke : lifted.before) {
        sender_.send_key(stroke);
    }
    sender_.send_select_left(backspaces);
    for (const KeyStroke& stroke : lifted.after) {
        sender_.send_key(stroke);
    }
    unsettled_input_ = true;
    if (text.empty()) {
        // Nothing types over the selection: one Backspace erases it.
        sender_.send_backspace();
        settle(way);
        unsettled_input_ = false;
        return;
    }
    send_pieces(text, way);
}

void InjectionWorker::send_pasted(std::u16string_view text, ModifierSides held) {
    if (text.empty()) {
        return;
    }
    // Ctrl+V with Shift, Alt or Win held is another command, or none.
    const ModifierFixup lifted = modifier_fixup(0, held);
    for (const KeyStroke& stroke : lifted.before) {
        sender_.send_key(stroke);
    }
    sender_.send_paste(text);
    for (const KeyStroke& stroke : lifted.after) {
        sender_.send_key(stroke);
    }
    unsettled_input_ = true;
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
    for (std::size_t button = 0; button < buttons_down_.size(); ++button) {
        if (const std::optional<ScreenPoint> point = std::exchange(buttons_down_[button], {})) {
            sender_.send_mouse({static_cast<MouseButton>(button), false, *point});
        }
    }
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
