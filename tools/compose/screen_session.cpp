#include "screen_session.h"

#include <algorithm>

#include "engine/letters.h"
#include "engine/word_in_context.h"

namespace hv::compose {

namespace {
constexpr char16_t backspace_key = u'\b';
constexpr char16_t escape_key = 0x1B;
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
    if (composer_.empty()) {
        quick_keys_.push_key(composer_, capital_.first_key(key));
    } else {
        capital_.key_typed();
        quick_keys_.push_key(composer_, key);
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
        composer_.backspace();
        return;
    }
    if (const std::optional<engine::TextEdit> edit = word_end_.take_back(last_word_, composer_)) {
        // The expansion and its separator go; the composer now holds what replaces them.
        before_word_.resize(before_word_.size() - edit->before.size());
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
        composer_.show_as_typed();
        return;
    }
    // Esc types nothing; it ends the word as any key that is no character does.
    end_word(std::nullopt);
}

void ScreenSession::end_word(std::optional<char16_t> key) {
    const char16_t character = key.value_or(0);
    quick_keys_.finish_word(composer_, character);
    const auto [final_text, earlier] =
        engine::end_word_in_context(word_end_, sentence_, joined_token_, composer_, character);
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
