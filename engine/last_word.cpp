/*
 * Keeps the last word and counts the separators after it, so that a Backspace can re-open the word
 * once the last separator is deleted.
 */
#include "engine/last_word.h"

namespace hv::engine {

void LastWord::remember(const std::u16string& final_text, const Composer& composer) {
    last_word_ = final_text;
    // A raw word keeps no keys, so re-opening it passes empty keys to load_word.
    if (composer.raw()) {
        keys_.clear();
    } else {
        keys_ = composer.keys();
    }
    separator_count_ = 0;
}

void LastWord::key_typed(bool separator) {
    if (!separator) {
        forget();
    } else if (!last_word_.empty()) {
        ++separator_count_;
    }
}

void LastWord::backspace(Composer& composer) {
    if (separator_count_ > 1) {
        --separator_count_;
        return;
    }
    // With no separator counted, nothing is re-opened and the word is only forgotten.
    if (separator_count_ == 1 && !last_word_.empty()) {
        composer.load_word(last_word_, keys_);
    }
    forget();
}

void LastWord::forget() {
    last_word_.clear();
    keys_.clear();
    separator_count_ = 0;
}

}  // namespace hv::engine
