#include "engine/last_word.h"

namespace hv::engine {

void LastWord::remember(const std::u16string& final_text) {
    last_word_ = final_text;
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
    if (separator_count_ == 1 && !last_word_.empty()) {
        composer.load_word(last_word_);
    }
    forget();
}

void LastWord::forget() {
    last_word_.clear();
    separator_count_ = 0;
}

}  // namespace hv::engine
