#include "screen_session.h"

#include <algorithm>

#include "charset/shown_text.h"
#include "charset/typed_form.h"
#include "engine/letters.h"
#include "engine/word_in_context.h"

namespace hv::compose {

namespace {
constexpr char16_t backspace_key = u'\b';
constexpr char16_t escape_key = 0x1B;

bool shows_combining_marks(charset::Charset table) {
    return table == charset::Charset::UnicodeNfd || table == charset::Charset::Cp1258;
}
}  // namespace

bool is_separator(char16_t key) {
    return key >= 0x20 && key <= 0x7E && !engine::is_ascii_letter(key);
}

ScreenSession::ScreenSession(InputMethod method, bool modern_tone, bool auto_restore) {
    composer_.method = method;
    composer_.modern_tone = modern_tone;
    composer_.auto_restore = auto_restore;
}

void ScreenSession::type(char16_t key) {
    if (key == backspace_key) {
        type_backspace();
    } else if (key == escape_key) {
        type_escape();
    } else if (composer_.is_word_key(key) || word_end_.joins_word(composer_, key)) {
        type_word_key(key);
    } else {
        end_word(key);
    }
}

void ScreenSession::finish() {
    end_word(std::nullopt);
}

void ScreenSession::use_shorthand(std::shared_ptr<const engine::ShorthandTable> table) {
    shorthand_.store(std::move(table));
    word_end_.shorthand = true;
}

void ScreenSession::type_word_key(char16_t key) {
    last_word_.forget();
    // Only a table with combining marks needs the word before the key: rendering it at every
    // key would cost the whole word each key.
    const std::u16string old_text = shows_combining_marks(table_) ? composer_.text() : u"";
    if (composer_.empty()) {
        quick_keys_.push_key(composer_, capital_.first_key(key));
    } else {
        capital_.key_typed();
        quick_keys_.push_key(composer_, key);
    }
    if (shows_combining_marks(table_) && erases_a_mark(old_text, composer_.text())) {
        // The letters stay as they are, and the key begins a word afresh after them.
        before_word_ += old_text;
        forget_word();
        type_word_key(key);
    }
}

void ScreenSession::type_backspace() {
    if (const char16_t small = capital_.take_back(); small != 0 && composer_.keys().size() == 1) {
        composer_.reset();
        composer_.push_key(small);
        return;
    }
    joined_token_.forget();
    sentence_.forget();
    if (!composer_.empty()) {
        const std::u16string old_text = composer_.text();
        composer_.backspace();
        if (erases_a_mark(old_text, composer_.text())) {
            before_word_ += old_text;
            erase_last_character();
        }
        return;
    }
    if (const std::optional<engine::TextEdit> edit = word_end_.take_back(last_word_, composer_)) {
        if (erases_a_mark(edit->before, edit->after)) {
            erase_last_character();  // the separator, which the Backspace erases alone
            return;
        }
        // The expansion and its separator go; the composer now holds what replaces them.
        before_word_.resize(before_word_.size() - edit->before.size());
        return;
    }
    if (!before_word_.empty() && erases_a_mark(before_word_.back())) {
        erase_last_mark();
        return;
    }
    if (!before_word_.empty()) {
        before_word_.pop_back();
    }
    last_word_.backspace(composer_);
    // A re-opened word is the one the screen ends with; it now belongs to the composer.
    before_word_.resize(before_word_.size() -
                        std::min(before_word_.size(), composer_.text().size()));
}

void ScreenSession::type_escape() {
    if (esc_restores_ && !composer_.empty() && composer_.text() != composer_.keys()) {
        const std::u16string old_text = composer_.text();
        composer_.show_as_typed();
        if (erases_a_mark(old_text, composer_.text())) {
            before_word_ += old_text;  // the Esc goes to the editor, which types nothing
            forget_word();
        }
        return;
    }
    // Esc types nothing; it ends the word as any key that is no character does.
    end_word(std::nullopt);
}

bool ScreenSession::erases_a_mark(std::u16string_view old_text,
                                  std::u16string_view new_text) const {
    return charset::erases_a_combining_mark(charset::typed_form(table_, old_text),
                                            charset::typed_form(table_, new_text));
}

void ScreenSession::erase_last_character() {
    if (before_word_.empty()) {
        forget_word();
    } else if (erases_a_mark(before_word_.back())) {
        erase_last_mark();
    } else {
        before_word_.pop_back();
        forget_word();
    }
}

bool ScreenSession::erases_a_mark(char16_t letter) const {
    return shows_combining_marks(table_) &&
           charset::typed_form(table_, std::u16string_view(&letter, 1)).size() > 1;
}

void ScreenSession::erase_last_mark() {
    // The editor's Backspace erases one character, the letter's last mark, and the hook, which
    // cannot know that it did, forgets the word.
    const std::u16string form =
        charset::typed_form(table_, std::u16string_view(&before_word_.back(), 1));
    before_word_.pop_back();
    before_word_ +=
        charset::convert_shown(form.substr(0, form.size() - 1), charset::named_table(table_)).text;
    forget_word();
}

void ScreenSession::forget_word() {
    composer_.reset();
    last_word_.forget();
    word_end_.forget();
    joined_token_.forget();
    sentence_.forget();
    quick_keys_.forget();
    capital_.forget();
}

std::u16string ScreenSession::shown() const {
    return charset::typed_form(table_, screen());
}

void ScreenSession::end_word(std::optional<char16_t> key) {
    const char16_t character = key.value_or(0);
    const std::u16string old_text = composer_.text();
    quick_keys_.finish_word(composer_, character);
    const auto [final_text, earlier] =
        engine::end_word_in_context(word_end_, sentence_, joined_token_, composer_, character);
    if (earlier ? erases_a_mark(earlier->before + old_text, earlier->after + final_text)
                : erases_a_mark(old_text, final_text)) {
        // The words stay as shown, and the key goes as typed after them.
        before_word_ += old_text;
        forget_word();
        if (key) {
            before_word_.push_back(*key);
        }
        return;
    }
    if (earlier) {
        before_word_.resize(before_word_.size() - earlier->before.size());
        before_word_ += earlier->after;
    }
    if (!composer_.empty()) {
        last_word_.remember(final_text, composer_);
        capital_.word_ended(final_text);
    }
    composer_.reset();
    sentence_.character_typed(character);
    quick_keys_.character_typed(character);
    capital_.character_typed(character);
    if (key) {
        last_word_.key_typed(is_separator(*key));
    }
    before_word_ += final_text;
    if (key) {
        before_word_.push_back(*key);
    }
}

}  // namespace hv::compose
