#include "typer/autocomplete.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace hv::typer {

void queue_edit_jobs(InjectionQueue& queue, std::u16string_view old_text,
                     std::u16string_view new_text, bool autocomplete, ModifierSides held) {
    std::optional<InjectionJob> job = edit_job(old_text, new_text);
    if (!job) {
        return;
    }
    job->held = held;
    job->clear_autocomplete = autocomplete && job->backspaces > 0;
    queue.push(std::move(*job));
}

namespace {

// The field's answer tells of it as it has handled its input so far, not as the Backspaces that
// follow will find it while input waits in its queue: a key still queued may yet bring a
// completion, or replace the selection the answer tells of. So the answer counts only once the
// field has handled everything that reached it, and when no input of the user's came meanwhile.
// A field that gives no answer is not waited for.
FieldSelection settled_selection(InjectionSender& sender) {
    const std::uint64_t passed = sender.user_input_passed();
    if (sender.focused_selection() == FieldSelection::Unknown || !sender.focused_field_settled()) {
        return FieldSelection::Unknown;
    }
    const FieldSelection selection = sender.focused_selection();
    return sender.user_input_passed() == passed ? selection : FieldSelection::Unknown;
}

}  // namespace

bool clear_autocomplete(InjectionSender& sender) {
    switch (settled_selection(sender)) {
        case FieldSelection::Selected:
            sender.send_backspace();
            return true;
        case FieldSelection::Caret:
            return false;
        case FieldSelection::Unknown:
            sender.send_text_erased(autocomplete_character);
            return true;
    }
    return false;
}

}  // namespace hv::typer
