#include "typer/key_decision.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "charset/typed_form.h"
#include "engine/letters.h"
#include "engine/word_in_context.h"
#include "typer/injection_job.h"
#include "typer/key_codes.h"
#include "typer/autocomplete.h"

namespace hv::typer {

namespace {

bool only_adds(const std::u16string& old_text, const std::u16string& new_text, char16_t character) {
    return new_text.size() == old_text.size() + 1 && new_text.back() == character &&
           new_text.compare(0, old_text.size(), old_text) == 0;
}

bool only_removes_last(const std::u16string& old_text, const std::u16string& new_text) {
    return !old_text.empty() && new_text.size() + 1 == old_text.size() &&
           old_text.compare(0, new_text.size(), new_text) == 0;
}

// VIQR takes the character after it as itself, not as a mark or a d's stroke.
constexpr char16_t viqr_escape = u'\\';
// A character's form in a code table depends on the two before it at most.
constexpr std::size_t form_context = 8;

}  // namespace

KeyDecision::KeyDecision(DecisionSystem& system, PipelineShared& shared, const Settings& settings,
                         PipelineNotices& notices)
    : system_(system),
      shared_(shared),
      notices_(notices),
      settings_(settings),
      word_end_(&shared.shorthand) {
    composer_.method = settings_.method;
    composer_.modern_tone = settings_.modern_tone;
    composer_.auto_restore = settings_.auto_restore;
    word_end_.shorthand = settings_.shorthand;
    word_end_.keep_english = settings_.keep_english;
    sentence_.keep_english = settings_.keep_english;
    follow_typing_options();
}

Verdict KeyDecision::on_key(const KeyEvent& event) {
    const auto key = static_cast<std::uint8_t>(event.vk & 0xFF);
    // The program's own input and Unicode input from anyone are never looked at; the latter is
    // input for the field all the same.
    if (event.extra_info == injection_marker) {
        return Verdict::Pass;
    }
    if (key == vk::packet) {
        shared_.user_input_passed.fetch_add(1);
        return Verdict::Pass;
    }
    if (shared_.forget_held_keys.exchange(false, std::memory_order_relaxed)) {
        forget_held_keys();
    }
    // A key-down acts on the newest settings; so does any key another program types, which
    // passes or not by one of them.
    if (event.down || event.injected) {
        adopt_pending_settings();
    }
    if (event.injected && !settings_.compose_injected) {
        // A password manager's auto-type is the user's text as stored (aa11 stays aa11): it
        // passes untouched. It lands at the caret, so the word before it is over.
        if (event.down && !is_modifier_key(key)) {
            full_reset();
        }
        return Verdict::Pass;
    }
    const std::uint64_t now = system_.tick_count();
    if (is_tracked_key(key)) {
        key_down_[key] = event.down;
    }
    const Verdict verdict = event.down ? on_key_down(key, event.alt_flag, now) : on_key_up(key);
    if (verdict == Verdict::Pass) {
        shared_.user_input_passed.fetch_add(1);
    }
    return verdict;
}

Verdict KeyDecision::on_mouse(const MouseInput& input) {
    // The worker's own replay of a click: the click was dealt with when the user made it.
    if (input.extra_info == injection_marker) {
        return Verdict::Pass;
    }
    // Ctrl+Shift+click extends a selection; it is no switch.
    ctrl_shift_.cancel();
    if (input.event == MouseEvent::ButtonDown) {
        full_reset();
        system_.wake_watcher();
    }
    const Verdict verdict =
        input.event == MouseEvent::Wheel ? Verdict::Pass : pass_or_queue_button(input);
    // A click that waits behind corrections has not moved the caret yet: where it lands is
    // known only once it has, so only a click that passed at once is asked about.
    if (input.event == MouseEvent::ButtonDown) {
        ask_field_start_ = verdict == Verdict::Pass;
    }
    if (verdict == Verdict::Pass) {
        shared_.user_input_passed.fetch_add(1);
    }
    return verdict;
}

void KeyDecision::log_hooks_reinstalled(bool keyboard, bool mouse) {
    log_line(system_.tick_count(), "HOOKS reinstalled keyboard=%d mouse=%d", keyboard ? 1 : 0,
             mouse ? 1 : 0);
}

Verdict KeyDecision::on_key_up(std::uint8_t key) {
    // Ctrl+Shift switches at the release, not the press: only then is it known that no other key
    // came with them (Ctrl+Shift+T, Ctrl+Shift+Esc are the application's shortcuts).
    if (ctrl_shift_.key_up(key)) {
        toggle_enabled();
    }
    if (is_input_mode_key(key)) {
        system_.wake_watcher();
    }
    if (is_modifier_key(key)) {
        return pass_or_queue_modifier(key, KeyAction::Release);
    }
    if (swallow_up_.test(key)) {
        swallow_up_.reset(key);
        return Verdict::Swallow;
    }
    return Verdict::Pass;
}

Verdict KeyDecision::on_key_down(std::uint8_t key, bool alt_flag, std::uint64_t now) {
    shared_.last_keydown_tick.store(now, std::memory_order_relaxed);

    // One look at the queue for every modifier: its lock is taken once, not once per key side.
    const ModifierSides queued = shared_.queue.modifiers_queued();
    held_sides_ = held_sides(queued);
    const bool shift = (held_sides_ & sides::shift) != 0;
    const bool ctrl = (held_sides_ & sides::ctrl) != 0;
    // The system's Alt flag lags behind an Alt press or release still queued behind jobs.
    const bool alt = (held_sides_ & sides::alt) != 0 || (alt_flag && (queued & sides::alt) == 0);
    const bool win = (held_sides_ & sides::win) != 0;
    const std::uint32_t mask =
        (ctrl ? ModCtrl : 0u) | (alt ? ModAlt : 0u) | (shift ? ModShift : 0u) | (win ? ModWin : 0u);
    // Any key but Ctrl or Shift, pressed while they are held, cancels a Ctrl+Shift switch.
    ctrl_shift_.key_down(settings_.switch_key, key, mask, shared_.capture_armed.load());
    if (is_modifier_key(key)) {
        return pass_or_queue_modifier(key, KeyAction::Press);
    }
    if (is_tracked_key(key)) {
        return Verdict::Pass;
    }

    if (shared_.stopping.load(std::memory_order_relaxed)) {
        return pass_or_queue(key, shift);
    }
    if (shared_.capture_armed.exchange(false)) {
        capture(key, mask);
        return Verdict::Swallow;
    }
    if ((mask & (ModCtrl | ModAlt | ModWin)) != 0) {
        write_log(now, "down", key, mask);
    }
    if (is_switch_combination(settings_, key, mask)) {
        write_log(now, "SWITCH", key, mask);
        toggle_enabled();
        swallow_up_.set(key);
        send_guard_key_in_turn();
        return Verdict::Swallow;
    }

    follow_foreground();
    if (!app_allowed_) {
        return Verdict::Pass;
    }
    if (!settings_.enabled) {
        return pass_or_queue(key, shift);  // behind what was queued before the switch
    }
    if (app_excluded_ || (settings_.off_in_fullscreen && shared_.fullscreen_active.load()) ||
        shared_.ime_native_active.load() || ctrl || alt || win) {
        full_reset();
        return pass_or_queue(key, shift);
    }

    if (after_dead_key_) {
        // The application makes this key's character with the dead key's (ê of ^ and e on a
        // German keyboard), which no word here knows.
        full_reset();
        return pass_or_queue(key, shift);
    }
    if (is_letter_key(key)) {
        const bool lower = shift == system_.caps_lock_on();
        return word_key(key, static_cast<char16_t>(lower ? key + 32 : key), shift);
    }
    if (key == vk::back) {
        return backspace(shift);
    }
    // Once given back, the word shows its keys: a second Esc is the application's.
    if (key == vk::escape && settings_.esc_restores && !composer_.empty() &&
        composer_.text() != composer_.keys()) {
        return give_back_keys(shift);
    }
    const LayoutCharacter typed = typed_character(key, shift);
    if (typed.dead_key) {
        // It types nothing yet: the word before it ends, and nothing is corrected across it.
        const Verdict verdict = word_end(key, 0, shift);
        after_dead_key_ = true;
        return verdict;
    }
    // A digit key types a digit unshifted on most layouts, shifted on a French one.
    if (is_digit_key(key) && engine::is_ascii_digit(typed.character)) {
        return word_key(key, typed.character, shift);
    }
    return word_end(key, typed.character, shift);
}

Verdict KeyDecision::give_back_keys(bool shift) {
    const std::u16string old_text = composer_.text();
    composer_.show_as_typed();
    if (!queue_edit(old_text, composer_.text())) {
        full_reset();
        return pass_or_queue(vk::escape, shift);
    }
    swallow_up_and_guard_shift(vk::escape, shift);
    return Verdict::Swallow;
}

Verdict KeyDecision::word_key(std::uint8_t key, char16_t character, bool shift) {
    if (!composer_.is_word_key(character) && !word_end_.joins_word(composer_, character)) {
        return word_end(key, character, shift);
    }
    forget_last_word();
    const std::u16string old_text = composer_.text();
    if (old_text.empty() && needs_escape(before_caret_.last(form_context), character)) {
        queue_text(std::u16string(1, viqr_escape));
    }
    if (composer_.empty()) {
        if (std::exchange(ask_field_start_, false) && capital_.on &&
            system_.caret_at_field_start()) {
            capital_.field_start();
        }
        quick_keys_.push_key(composer_, capital_.first_key(character));
    } else {
        capital_.key_typed();
        quick_keys_.push_key(composer_, character);
    }
    const std::u16string new_text = composer_.text();
    // The key's character is a plain letter or digit, itself in every code table, but for a d
    // VIQR escapes before another.
    if (only_adds(old_text, new_text, character) &&
        (settings_.code_table != charset::Charset::Viqr ||
         only_adds(typed_form(old_text), typed_form(new_text), character))) {
        // The application types the key itself, unless that would put it before text still
        // waiting to be sent, or an East Asian layout might turn it into something else.
        if (shared_.queue.pending_jobs() > 0 || system_.foreground_uses_east_asian_layout()) {
            queue_text(std::u16string(1, character));
            swallow_up_and_guard_shift(key, shift);
            return Verdict::Swallow;
        }
        return Verdict::Pass;
    }
    if (!queue_edit(old_text, new_text)) {
        // The letters on screen stay as they are, and the key begins a word afresh after them.
        full_reset();
        return word_key(key, character, shift);
    }
    swallow_up_and_guard_shift(key, shift);
    return Verdict::Swallow;
}

Verdict KeyDecision::backspace(bool shift) {
    if (const char16_t small = capital_.take_back(); small != 0 && composer_.keys().size() == 1) {
        const std::u16string old_text = composer_.text();
        composer_.reset();
        composer_.push_key(small);
        if (!queue_edit(old_text, composer_.text())) {
            full_reset();
            return pass_or_queue(vk::back, shift);
        }
        swallow_up_and_guard_shift(vk::back, shift);
        return Verdict::Swallow;
    }
    joined_token_.forget();
    sentence_.forget();
    if (!composer_.empty()) {
        // The user's Backspace erases one letter, which a code table may show as two or three
        // characters: the Backspace passes only when it erases all that goes.
        const std::u16string old_text = composer_.text();
        composer_.backspace();
        return erase_shown(typed_form(old_text), typed_form(composer_.text()), shift);
    }
    if (const std::optional<engine::TextEdit> edit = word_end_.take_back(last_word_, composer_)) {
        // The expansion and its separator go; the composer holds the abbreviation now.
        before_caret_.erase_last_character();
        before_caret_.drop_end(
            std::u16string_view(edit->before).substr(0, edit->before.size() - 1));
        if (!queue_edit(edit->before, edit->after)) {
            full_reset();  // the Backspace erases the separator alone
            return pass_or_queue(vk::back, shift);
        }
        swallow_up_and_guard_shift(vk::back, shift);
        return Verdict::Swallow;
    }
    last_word_.backspace(composer_);
    if (before_caret_.empty()) {
        return pass_or_queue(vk::back, shift);
    }
    // The character before the caret is known, and so is its form: a letter of two or three
    // characters, or a sign VIQR shows behind an escape, goes whole.
    const std::u16string end(before_caret_.last(form_context));
    const std::size_t erased = before_caret_.erase_last_character();
    const std::u16string old_form = typed_form(end);
    const std::u16string new_form = typed_form(end.substr(0, end.size() - erased));
    if (!composer_.empty()) {
        before_caret_.drop_end(composer_.text());  // the word re-opened: the composer's now
    }
    return erase_shown(old_form, new_form, shift);
}

Verdict KeyDecision::erase_shown(const std::u16string& old_form, const std::u16string& new_form,
                                 bool shift) {
    if (charset::erases_a_combining_mark(old_form, new_form)) {
        // The user's one Backspace does what the application's own does (a Backspace more would
        // erase the letter before it where one erases a letter with its marks), and the text
        // around the caret, no longer known, is left as it is.
        full_reset();
        return pass_or_queue(vk::back, shift);
    }
    if (only_removes_last(old_form, new_form)) {
        return pass_or_queue(vk::back, shift);
    }
    queue_edit_jobs(shared_.queue, old_form, new_form, settings_.autocomplete, held_sides_);
    swallow_up_and_guard_shift(vk::back, shift);
    return Verdict::Swallow;
}

Verdict KeyDecision::word_end(std::uint8_t key, char16_t character, bool shift) {
    ask_field_start_ = false;
    std::u16string old_text = composer_.text();
    quick_keys_.finish_word(composer_, character);
    auto [final_text, earlier] =
        engine::end_word_in_context(word_end_, sentence_, joined_token_, composer_, character);
    if (!composer_.empty()) {
        last_word_.remember(final_text, composer_);
        capital_.word_ended(final_text);
    }
    composer_.reset();
    sentence_.character_typed(character);
    quick_keys_.character_typed(character);
    capital_.character_typed(character);
    last_word_.key_typed(is_separator_key(key));
    if (earlier) {
        before_caret_.replace_end(earlier->before, earlier->after);
    }
    before_caret_.append(final_text);
    const bool escaped = needs_escape(before_caret_.last(form_context), character);
    remember_typed(character);
    if (!earlier && final_text == old_text) {
        if (escaped) {
            queue_text(std::u16string(1, viqr_escape));
        }
        return pass_or_queue(key, shift);
    }
    if (earlier) {
        // The words before this one are corrected in the same edit.
        old_text.insert(0, earlier->before);
        final_text.insert(0, earlier->after);
    }
    if (escaped) {
        final_text.push_back(viqr_escape);
    }
    if (!queue_edit(old_text, final_text)) {
        // The words stay as shown, and the key goes as typed after them.
        full_reset();
        return pass_or_queue(key, shift);
    }
    queue_key(key);  // the key that ended the word follows the corrected word
    swallow_up_and_guard_shift(key, shift);
    return Verdict::Swallow;
}

void KeyDecision::adopt_pending_settings() {
    std::optional<Settings> pending = shared_.pending_settings.take();
    // The main thread hands back what this thread decided itself (a state remembered for the
    // application in front, a switch) once it has stored it: nothing new, and no reason to
    // abandon the first word typed in the application that just came to the front.
    if (!pending || *pending == settings_) {
        return;
    }
    // Text typed in one code table cannot be edited as another's.
    const bool composition_changed =
        pending->method != settings_.method || pending->code_table != settings_.code_table;
    settings_ = std::move(*pending);
    composer_.method = settings_.method;
    composer_.modern_tone = settings_.modern_tone;
    composer_.auto_restore = settings_.auto_restore;
    word_end_.shorthand = settings_.shorthand;
    word_end_.keep_english = settings_.keep_english;
    sentence_.keep_english = settings_.keep_english;
    follow_typing_options();
    if (composition_changed || !settings_.enabled) {
        full_reset();
    }
    // The exclusion list may have changed: look at the application in front again.
    last_foreground_.reset();
}

void KeyDecision::follow_typing_options() {
    quick_keys_.telex_pairs = settings_.quick_telex;
    quick_keys_.start_consonants = settings_.quick_start;
    quick_keys_.end_consonants = settings_.quick_end;
    quick_keys_.keep_english = settings_.keep_english;
    capital_.on = settings_.sentence_capital;
}

bool KeyDecision::recorded_down(std::uint8_t key, ModifierSides queued) {
    // A modifier whose own press or release still waits behind jobs has not reached the system:
    // only the record knows what the user holds. For any other the system's state is the truth,
    // however fresh the record: a key can be released where the hook never sees it (on the
    // secure desktop after Win+L or Ctrl+Alt+Del, under another program's hook that swallows the
    // key-up, while our hook was removed).
    if ((queued & side_bit(key)) != 0) {
        return key_down_[key];
    }
    return system_.async_key_down(key);
}

ModifierSides KeyDecision::held_sides(ModifierSides queued) {
    ModifierSides held = 0;
    for (int i = 0; i < modifier_side_count; ++i) {
        if (recorded_down(modifier_side_keys[i], queued)) {
            held |= static_cast<ModifierSides>(1u << i);
        }
    }
    return held;
}

void KeyDecision::forget_held_keys() {
    // The replays still queued are the user's own events the system has not seen yet: their
    // record stays.
    const ModifierSides queued = shared_.queue.modifiers_queued();
    for (int key = 0; key < 256; ++key) {
        if ((queued & side_bit(static_cast<std::uint8_t>(key))) == 0) {
            key_down_[static_cast<std::size_t>(key)] = false;
        }
    }
    swallow_up_.reset();
    ctrl_shift_.cancel();
    // Keys typed where the hook did not see them may have changed the text around the caret.
    full_reset();
}

void KeyDecision::capture(std::uint8_t key, std::uint32_t mask) {
    // Escape alone cancels the recording.
    notices_.key_captured(mask, (key == vk::escape && mask == 0) ? 0 : key);
    swallow_up_.set(key);
    if (mask != 0) {
        send_guard_key_in_turn();
    }
}

void KeyDecision::toggle_enabled() {
    // The switch acts on the newest settings, and a switch pressed before the first key in a
    // newly focused application is that one's.
    adopt_pending_settings();
    follow_foreground();
    settings_.enabled = !settings_.enabled;
    full_reset();
    // Remembered here at once, so that leaving and coming back before the main thread has
    // stored it finds it too; the main thread stores the same.
    note_typing_switch(settings_, app_);
    notices_.switch_toggled(settings_.enabled, app_);
}

void KeyDecision::follow_foreground() {
    const WindowId foreground = system_.foreground_window();
    if (last_foreground_ != foreground) {
        last_foreground_ = foreground;
        full_reset();
        ask_field_start_ = true;  // a newly focused field may be empty
        system_.wake_watcher();
        evaluate_foreground(foreground);
    } else if (content_pending_ &&
               content_process(system_, foreground) != system_.window_process_id(foreground)) {
        // The Store app's content came into its frame (no process is opened to see that): the
        // application is known only now.
        full_reset();
        evaluate_foreground(foreground);
    }
}

void KeyDecision::evaluate_foreground(WindowId window) {
    WindowApplication app;
    if (settings_.remember_per_app || !settings_.excluded_apps.empty()) {
        app = window_application(system_, window);
    } else {
        app.process = content_process(system_, window);  // the name would open the process
    }
    content_pending_ = app.content_pending;
    // Input injected into a process with higher rights is refused by the system.
    app_allowed_ =
        system_.program_elevated() || app.process == 0 || !system_.is_process_elevated(app.process);
    app_excluded_ = !app.name.empty() && settings_.is_excluded(app.name);
    if (!app.user_works_in) {
        return;  // the shell or this program in front: typing stays as it was
    }
    app_ = app.name;
    // Decided here, before the key that found the new window, so that the first key typed in
    // the application already follows its state; the main thread stores it afterwards.
    if (const std::optional<bool> state = typing_state_for_app(settings_, app_)) {
        settings_.enabled = *state;
        notices_.typing_restored(*state);
    }
}

void KeyDecision::write_log(std::uint64_t now, const char* kind, std::uint8_t key,
                            std::uint32_t mask) {
    log_line(now, "%s vk=%02lX mods=%u switch=%d enabled=%d", kind, static_cast<unsigned long>(key),
             mask, static_cast<int>(settings_.switch_key), settings_.enabled ? 1 : 0);
}

void KeyDecision::log_line(std::uint64_t now, const char* format, ...) {
    if (!system_.log_open()) {
        return;
    }
    char line[128];
    const int prefix =
        std::snprintf(line, sizeof line, "%llu ", static_cast<unsigned long long>(now));
    std::va_list arguments;
    va_start(arguments, format);
    // One byte is kept for the newline.
    const int rest = std::vsnprintf(
        line + prefix, sizeof line - static_cast<std::size_t>(prefix) - 1, format, arguments);
    va_end(arguments);
    if (rest < 0) {
        return;
    }
    std::size_t length = std::min(static_cast<std::size_t>(prefix + rest), sizeof line - 2);
    line[length++] = '\n';
    system_.write_log(std::string_view(line, length));
}

Verdict KeyDecision::pass_or_queue(std::uint8_t key, bool shift) {
    if (shared_.queue.pending_jobs() > 0) {
        // Replayed in order after the jobs still being sent.
        queue_key(key);
        swallow_up_and_guard_shift(key, shift);
        return Verdict::Swallow;
    }
    return Verdict::Pass;
}

Verdict KeyDecision::pass_or_queue_modifier(std::uint8_t key, KeyAction action) {
    if (shared_.queue.pending_jobs() > 0) {
        // In its place among the keys, so that the jobs before it are sent without it and the
        // keys after it with it: Ctrl pressed just after a word never meets the word's
        // correction, and Ctrl+S saves the corrected word.
        shared_.queue.push(InjectionJob::modifier(key, action));
        return Verdict::Swallow;
    }
    return Verdict::Pass;
}

Verdict KeyDecision::pass_or_queue_button(const MouseInput& input) {
    const auto button = static_cast<std::size_t>(input.button);
    const bool down = input.event == MouseEvent::ButtonDown;
    // A click that passed now would reach the application before the jobs still pending, and
    // their Backspaces would erase at the caret it put elsewhere, or in another window: it is
    // replayed in its place after them. Its release goes the way the press went.
    const bool queue = shared_.queue.pending_jobs() > 0 &&
                       (down ? replay_reaches(input.point) : button_queued_.test(button));
    button_queued_.set(button, down && queue);
    if (!queue) {
        return Verdict::Pass;
    }
    shared_.queue.push(InjectionJob::mouse({input.button, down, input.point},
                                           held_sides(shared_.queue.modifiers_queued())));
    return Verdict::Swallow;
}

bool KeyDecision::replay_reaches(ScreenPoint point) {
    if (system_.program_elevated()) {
        return true;
    }
    const std::uint32_t process = system_.window_process_id(system_.window_at(point));
    return process == 0 || !system_.is_process_elevated(process);
}

void KeyDecision::swallow_up_and_guard_shift(std::uint8_t key, bool shift) {
    swallow_up_.set(key);
    if (shift) {
        send_guard_key_in_turn();
    }
}

void KeyDecision::send_guard_key_in_turn() {
    // The modifiers the guard separates may still be queued: it goes where the swallowed key
    // was among them.
    if (shared_.queue.pending_jobs() > 0) {
        queue_key(vk::guard);
    } else {
        system_.send_guard_key();
    }
}

LayoutCharacter KeyDecision::typed_character(std::uint8_t key, bool shift) {
    switch (key) {
        case vk::space:
            return {u' '};
        case vk::enter:
            return {u'\n'};
        case vk::tab:
            return {u'\t'};
        default:
            return system_.layout_character(key, shift, system_.caps_lock_on());
    }
}

std::u16string KeyDecision::typed_form(const std::u16string& text) const {
    return charset::typed_form(settings_.code_table, text);
}

bool KeyDecision::needs_escape(std::u16string_view before, char16_t character) const {
    if (settings_.code_table != charset::Charset::Viqr || character == 0 || before.empty()) {
        return false;
    }
    const std::u16string text(before);
    return typed_form(text + character) == typed_form(text) + viqr_escape + character;
}

bool KeyDecision::queue_edit(const std::u16string& old_text, const std::u16string& new_text) {
    if (settings_.code_table == charset::Charset::Unicode) {
        if (charset::erases_a_combining_mark(old_text, new_text)) {
            return false;
        }
        queue_edit_jobs(shared_.queue, old_text, new_text, settings_.autocomplete, held_sides_);
        return true;
    }
    // What is on screen is the table's form, where a letter may take two or three characters:
    // the edit is counted in it.
    const std::u16string old_form = typed_form(old_text);
    const std::u16string new_form = typed_form(new_text);
    if (charset::erases_a_combining_mark(old_form, new_form)) {
        return false;
    }
    queue_edit_jobs(shared_.queue, old_form, new_form, settings_.autocomplete, held_sides_);
    return true;
}

void KeyDecision::queue_text(std::u16string text) {
    shared_.queue.push(InjectionJob::text(std::move(text), held_sides_));
}

void KeyDecision::queue_key(std::uint8_t key) {
    shared_.queue.push(InjectionJob::tap(key, held_sides_));
}

void KeyDecision::forget_last_word() {
    last_word_.forget();
}

void KeyDecision::remember_typed(char16_t character) {
    if (character == 0) {
        before_caret_.forget();
        return;
    }
    before_caret_.append(std::u16string_view(&character, 1));
}

void KeyDecision::full_reset() {
    after_dead_key_ = false;
    composer_.reset();
    before_caret_.forget();
    joined_token_.forget();
    sentence_.forget();
    forget_last_word();
    word_end_.forget();
    quick_keys_.forget();
    capital_.forget();
}

}  // namespace hv::typer
