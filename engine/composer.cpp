#include "engine/composer.h"

namespace hv::engine {

bool Composer::is_word_key(char16_t key) const {
    if (is_ascii_letter(key)) {
        return true;
    }
    return method == InputMethod::VNI && key >= u'0' && key <= u'9';
}

void Composer::push_key(char16_t key) {
    keys_.push_back(key);
}

void Composer::reset() {
    keys_.clear();
    raw_ = false;
    forget_buffer();
}

void Composer::forget_buffer() {
    buffer_ = WordBuffer{};
    folded_keys_ = 0;
}

const WordBuffer& Composer::buffer() const {
    if (folded_method_ != method || folded_keys_ > keys_.size()) {
        buffer_ = WordBuffer{};
        folded_keys_ = 0;
        folded_method_ = method;
    }
    while (folded_keys_ < keys_.size()) {
        buffer_.fold_key(keys_[folded_keys_++], method);
    }
    return buffer_;
}

std::u16string Composer::text() const {
    if (raw_) {
        return keys_;
    }
    const WordBuffer& word = buffer();
    return word.valid || !auto_restore ? word.render(modern_tone) : word.typed;
}

std::u16string Composer::final_text() const {
    if (raw_) {
        return keys_;
    }
    const WordBuffer& word = buffer();
    if (word.valid) {
        WordBuffer finished = word;
        finished.finish_word();
        return finished.render(modern_tone);
    }
    return auto_restore ? word.typed : word.render(modern_tone);
}

bool Composer::backspace() {
    if (keys_.empty()) {
        return false;
    }
    std::u16string shorter = text();
    shorter.pop_back();
    load_word(shorter);
    return true;
}

namespace {

char16_t mark_key(Mark mark, char16_t base, InputMethod method) {
    const bool telex = method == InputMethod::Telex;
    switch (mark) {
        case Mark::Circumflex:
            return telex ? ascii_lower(base) : u'6';
        case Mark::Breve:
            return telex ? u'w' : u'8';
        case Mark::Horn:
            return telex ? u'w' : u'7';
        case Mark::Stroke:
            return telex ? u'd' : u'9';
        case Mark::None:
            break;
    }
    return 0;
}

}  // namespace

void Composer::load_word(const std::u16string& shown) {
    keys_.clear();
    raw_ = false;
    forget_buffer();

    std::u16string keys;
    keys.reserve(shown.size() + 2);
    Tone tone = Tone::None;
    for (char16_t unit : shown) {
        const DecomposedLetter parts = decompose_letter(unit);
        if (!parts.found) {
            keys.push_back(unit);
            continue;
        }
        keys.push_back(parts.base);
        if (const char16_t key = mark_key(parts.mark, parts.base, method)) {
            keys.push_back(key);
        }
        if (parts.tone != Tone::None) {
            tone = parts.tone;
        }
    }
    if (tone != Tone::None) {
        const int index = static_cast<int>(tone) - 1;
        keys.push_back(method == InputMethod::Telex ? telex_tone_keys[index]
                                                    : static_cast<char16_t>(u'1' + index));
    }

    keys_ = std::move(keys);
    if (text() != shown) {
        keys_ = shown;
        raw_ = true;
        forget_buffer();
    }
}

}  // namespace hv::engine
