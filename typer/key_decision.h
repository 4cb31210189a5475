#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/composer.h"
#include "engine/joined_token.h"
#include "engine/last_word.h"
#include "engine/quick_keys.h"
#include "engine/sentence_capital.h"
#include "engine/sentence_language.h"
#include "engine/word_end.h"
#include "settings/settings.h"
#include "typer/decision_system.h"
#include "typer/key_stroke.h"
#include "typer/modifier_sides.h"
#include "typer/pipeline_notices.h"
#include "typer/pipeline_shared.h"
#include "typer/switch_key.h"
#include "typer/text_before_caret.h"

namespace hv::typer {

// One low-level keyboard event, as the hook receives it.
struct KeyEvent {
    std::uint32_t vk = 0;   // only the low byte counts
    bool down = false;      // WM_KEYDOWN or WM_SYSKEYDOWN
    bool alt_flag = false;  // LLKHF_ALTDOWN
    std::uintptr_t extra_info = 0;
    bool injected = false;  // LLKHF_INJECTED: another program's input (or ours, by its marker)
};

enum class Verdict { Pass, Swallow };

// What the low-level mouse hook passes on.
enum class MouseEvent {
    ButtonDown,  // any button, the X buttons included
    ButtonUp,
    Wheel,  // either wheel
};

// One low-level mouse event that is no move, as the hook receives it.
struct MouseInput {
    MouseEvent event = MouseEvent::ButtonDown;
    MouseButton button = MouseButton::Left;
    ScreenPoint point{};
    std::uintptr_t extra_info = 0;
};

// The hook thread's decision for every key event of the desktop: pass it on, or swallow it and
// queue the input that replaces it. Drives the composer for the word being typed, detects the
// switch key, captures a key for recording, and keeps out of applications where typing is
// suspended. Everything here belongs to the hook thread.
class KeyDecision {
  public:
    KeyDecision(DecisionSystem& system, PipelineShared& shared, const Settings& settings,
                PipelineNotices& notices);

    Verdict on_key(const KeyEvent& event);
    // Any mouse event comes between Ctrl and Shift, so they no longer switch typing; a button
    // pressed may also have moved the caret, so the word is abandoned. A button pressed or
    // released while jobs are pending waits its turn behind them, swallowed and queued.
    Verdict on_mouse(const MouseInput& input);
    // The hooks were installed again after Windows had removed them: a line in the log.
    void log_hooks_reinstalled(bool keyboard, bool mouse);

    const Settings& settings() const { return settings_; }
    const engine::Composer& composer() const { return composer_; }

  private:
    Verdict on_key_up(std::uint8_t key);
    Verdict on_key_down(std::uint8_t key, bool alt_flag, std::uint64_t now);
    Verdict word_key(std::uint8_t key, char16_t character, bool shift);
    Verdict backspace(bool shift);
    // `character` is what the key types, 0 for none or one not known for sure: a correction of
    // the words before never reaches back across such a key.
    Verdict word_end(std::uint8_t key, char16_t character, bool shift);
    // What a key that is no letter types on the layout in front: the characters that tell a
    // token's joining characters and a sentence's end, and that a correction types again.
    LayoutCharacter typed_character(std::uint8_t key, bool shift);
    // Esc with the option on: the word shows its keys as typed, and the Esc goes no further.
    Verdict give_back_keys(bool shift);
    // The user's Backspace, where the screen showed `old_form` and must show `new_form`.
    Verdict erase_shown(const std::u16string& old_form, const std::u16string& new_form, bool shift);

    void adopt_pending_settings();
    // The typing options of the settings record, handed to the parts of the engine they shape.
    void follow_typing_options();
    ModifierSides held_sides(ModifierSides queued);
    bool recorded_down(std::uint8_t key, ModifierSides queued);
    // Keys may have been released where the hook could not see it: what it recorded as held,
    // and the key-ups it meant to swallow, start afresh.
    void forget_held_keys();
    void capture(std::uint8_t key, std::uint32_t mask);
    void toggle_enabled();
    void follow_foreground();
    void evaluate_foreground(WindowId window);
    void write_log(std::uint64_t now, const char* kind, std::uint8_t key, std::uint32_t mask);
    // One line of the diagnostic log, when it is open: the tick, a space, then the rest as
    // printf formats it.
    void log_line(std::uint64_t now, const char* format, ...) __attribute__((format(printf, 3, 4)));

    Verdict pass_or_queue(std::uint8_t key, bool shift);
    Verdict pass_or_queue_modifier(std::uint8_t key, KeyAction action);
    Verdict pass_or_queue_button(const MouseInput& input);
    // Whether a click replayed at `point` reaches the window there: the system refuses injected
    // input to a process with higher rights.
    bool replay_reaches(ScreenPoint point);
    // The key is swallowed: so is its key-up. With Shift held the guard key follows, for the
    // system saw Shift with no key since, and a lone Shift tap may switch the keyboard layout.
    void swallow_up_and_guard_shift(std::uint8_t key, bool shift);
    // Sent at once, or queued among the replayed modifiers while jobs are pending.
    void send_guard_key_in_turn();
    // The text as the chosen code table puts it on screen.
    std::u16string typed_form(const std::u16string& text) const;
    // Whether VIQR would read `character`, typed after `before`, as a mark or a stroke of the
    // letter before it (Ai? reads Aỉ): the converter writes an escape before it, and so does
    // typing. False when nothing is known of what is before.
    bool needs_escape(std::u16string_view before, char16_t character) const;
    // A key that ends a word typed `character` (0: none, or not known) after before_caret_.
    void remember_typed(char16_t character);
    // Texts are the composer's (Unicode); the screen gets them in the chosen code table.
    // Queues nothing and returns false when the edit would erase a combining mark, which
    // applications erase in different ways: the caller leaves the text on screen as it is.
    [[nodiscard]] bool queue_edit(const std::u16string& old_text, const std::u16string& new_text);
    void queue_text(std::u16string text);
    void queue_key(std::uint8_t key);

    void forget_last_word();
    void full_reset();

    DecisionSystem& system_;
    PipelineShared& shared_;
    PipelineNotices& notices_;

    // A copy of the record stored in the registry, which is the truth: the main thread's settings
    // sync hands every change over (pending_settings), and this thread's own switches reach it
    // through the notices.
    Settings settings_;
    engine::Composer composer_;
    // The last event seen of each tracked key. The truth only for a modifier whose replay still
    // waits in the queue, which the system has not seen yet; for the others the system's key
    // state is, since a key can be released where the hook never sees it (recorded_down).
    std::array<bool, 256> key_down_{};
    std::bitset<256> swallow_up_;
    // The mouse buttons whose press was queued: their release follows it, queued or passed as
    // the press was sent by then. One that passed is released the same way.
    std::bitset<mouse_button_count> button_queued_;
    CtrlShiftSwitch ctrl_shift_;
    std::optional<WindowId> last_foreground_;  // nothing forces a new evaluation
    bool app_allowed_ = true;
    bool app_excluded_ = false;
    // The application the user works in, named at the last change of foreground window while
    // typing is remembered per application (or applications are excluded); empty until then.
    std::u16string app_;
    bool content_pending_ = false;       // a Store app's frame in front without its content yet
    engine::LastWord last_word_;         // with the count of separators typed after it
    engine::WordEnd word_end_;           // shorthand and English words at word ends
    engine::JoinedToken joined_token_;   // addresses, paths and identifiers kept as typed
    engine::SentenceLanguage sentence_;  // English words read from their sentence
    engine::QuickKeys quick_keys_;       // consonants typed with one key or a doubled one
    engine::SentenceCapital capital_;    // the capital a sentence begins with
    ModifierSides held_sides_ = 0;       // at the key-down being decided
    bool after_dead_key_ = false;        // the last key typed was a dead key
    // A click or another window moved the caret and nothing was typed since: the field may
    // tell whether the caret stands at its start.
    bool ask_field_start_ = false;
    // The text before the word being typed (before the caret while none is), as far as it is
    // known. The screen shows it in the code table's form, where VIQR escapes a character by
    // the one before it.
    TextBeforeCaret before_caret_;
};

}  // namespace hv::typer
