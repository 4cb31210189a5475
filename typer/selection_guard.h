#pragma once

#include <string_view>

#include "typer/injection_queue.h"
#include "typer/modifier_sides.h"

namespace hv::typer {

// A field that completes inline (an address bar) shows "d" followed by a selected completion;
// a Backspace then erases the completion instead of the "d". So an edit that erases first types
// this invisible character: it replaces a selection, or goes in at the caret where there is
// none, and one more Backspace erases it. A field offers no completion for it, and erasing
// never brings one back.
inline constexpr char16_t selection_placeholder = u'\u200B';  // ZERO WIDTH SPACE

// Queues what turns old_text on screen into new_text (nothing when they are equal). With
// clear_selection, an edit that erases is preceded by a job of its own typing the placeholder,
// and erases one character more; an edit that only adds is queued as it is. Every job carries
// the modifiers held when it was queued.
void queue_edit_jobs(InjectionQueue& queue, std::u16string_view old_text,
                     std::u16string_view new_text, bool clear_selection, ModifierSides held);

}  // namespace hv::typer
