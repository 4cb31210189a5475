/*
 * Queues an edit as injection jobs, with a placeholder job first when a selection might swallow
 * the first Backspace.
 */
#include "typer/selection_guard.h"

#include <optional>
#include <utility>

namespace hv::typer {

void queue_edit_jobs(InjectionQueue& queue, std::u16string_view old_text,
                     std::u16string_view new_text, bool clear_selection, ModifierSides held) {
    std::optional<InjectionJob> job = edit_job(old_text, new_text);
    if (!job) {
        return;
    }
    job->held = held;
    if (clear_selection && job->backspaces > 0) {
        queue.push(
            InjectionJob{0, std::u16string(1, selection_placeholder), 0, KeyAction::Tap, held});
        // The extra Backspace erases the placeholder, which took the selection's place.
        ++job->backspaces;
    }
    queue.push(std::move(*job));
}

}  // namespace hv::typer
