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
    forget_text();
}

void Composer::reset() {
    keys_.clear();
    raw_ = false;
    forget_text();
}

const WordBuffer& Composer::buffer() const {
    return replay_.fold(keys_, method);
}

const std::u16string& Composer::text() const {
    if (raw_) {
        return keys_;
    }
    if (text_options_ != options()) {
        const WordBuffer& word = buffer();
        if (shows_typed(word)) {
            text_ = word.typed;
        } else {
            word.render(modern_tone, text_);
        }
        text_options_ = options();
    }
    return text_;
}

std::u16string Composer::final_text() const {
    if (raw_) {
        return keys_;
    }
    const WordBuffer& word = buffer();
    if (word.valid && auto_restore && word.ends_short_of_syllable()) {
        return word.typed;
    }
    if (word.valid && word.unhorned_at_end()) {
        WordBuffer finished = word;
        finished.finish_word();
        return finished.render(modern_tone);
    }
    return text();
}

bool Composer::ends_as_syllable() const {
    if (raw_) {
        return false;
    }
    const WordBuffer& word = buffer();
    return word.valid && !word.ends_short_of_syllable();
}

bool Composer::backspace() {
    if (keys_.empty()) {
        return false;
    }
    std::u16string shorter = text();
    shorter.pop_back();
    load(std::move(shorter));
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
    load(shown);
}

void Composer::load(std::u16string shown) {
    std::u16string keys;
    keys.reserve(shown.size() + 2);
    Tone tone = Tone::None;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // An ASCII character is its own key (a plain vowel carries no mark and no tone), and a
        // long word is mostly ASCII: copied in runs.
        std::size_t ascii_end = i;
        while (ascii_end < shown.size() && shown[ascii_end] < 0x80) {
            ++ascii_end;
        }
        keys.append(shown, i, ascii_end - i);
        i = ascii_end;
        if (i == shown.size()) {
            break;
        }
        const DecomposedLetter parts = decompose_letter(shown[i]);
        if (!parts.found) {
            keys.push_back(shown[i]);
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

    const WordBuffer& word = replay_.fold(keys, method);
    // A rendered word has one code unit per letter, so most words that come back otherwise are
    // told apart by their length before they are rendered.
    if (shows_typed(word)
            ? word.typed == shown
            : word.letters.size() == shown.size() && word.render(modern_tone) == shown) {
        keys_ = std::move(keys);
        raw_ = false;
        text_ = std::move(shown);
        text_options_ = options();
    } else {
        keys_ = std::move(shown);
        raw_ = true;
        forget_text();
    }
}

}  // namespace hv::engine
