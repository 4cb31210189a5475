#include "typer/autocomplete.h"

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

bool clear_autocomplete(InjectionSender& sender) {
    switch (sender.focused_selection()) {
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
