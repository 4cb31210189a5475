#pragma once

#include <string_view>

#include "typer/injection_queue.h"
#include "typer/injection_sender.h"
#include "typer/modifier_sides.h"

namespace hv::typer {

// Autocomplete: a field that completes inline (an address bar) shows "d" followed by a selected
// completion;
// a Backspace then erases the completion instead of the "d". So before an edit erases, the
// worker asks the focused control for its selection: an edit control answers, and only a real
// selection costs one Backspace more. A control that does not answer gets this invisible
// character instead: it replaces a selection, or goes in at the caret where there is none, and
// one more Backspace erases it. A field offers no completion for it, and erasing never brings
// one back. The character and its Backspace go in one batch, so nothing can leave it in the
// text; a field that refuses it (at its length limit, or filtering invisible characters) loses
// a letter to that Backspace, which is why the answer of the control comes first. That answer
// comes ahead of input still queued for the control, so it counts only when the control has
// handled all of it; otherwise the character, which goes in order with that input, is used.
inline constexpr char16_t autocomplete_character = u'\u200B';  // ZERO WIDTH SPACE

// Queues what turns old_text on screen into new_text (nothing when they are equal), as one job
// carrying the modifiers held when it was queued. With autocomplete, an edit that erases has the
// worker clear the field's completion first.
void queue_edit_jobs(InjectionQueue& queue, std::u16string_view old_text,
                     std::u16string_view new_text, bool autocomplete, ModifierSides held);

// Clears the completion selected after the caret of the focused field, if it has one, without
// ever erasing a letter of a field that tells its selection. Returns whether it sent a Backspace.
bool clear_autocomplete(InjectionSender& sender);

}  // namespace hv::typer
