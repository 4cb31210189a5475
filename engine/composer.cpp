#include "engine/composer.h"

#include <algorithm>
#include <bit>

namespace hv::engine {

bool Composer::is_word_key(char16_t key) const {
    if (is_ascii_letter(key)) {
        return true;
    }
    return method == InputMethod::VNI && is_ascii_digit(key);
}

void Composer::push_key(char16_t key) {
    if (tone_tail_ == 0 || raw_) {
        keys_.push_back(key);
    } else if (is_tone_key(key)) {
        keys_.push_back(key);
        ++tone_tail_;
    } else {
        insert_before_tone_keys(key);
    }
    forget_text();
}

void Composer::reset() {
    keys_.clear();
    raw_ = false;
    tone_tail_ = 0;
    keeps_horned_end_ = false;
    forget_text();
}

void Composer::show_as_typed() {
    raw_ = true;
    tone_tail_ = 0;
    forget_text();
}

bool Composer::is_tone_key(char16_t key) const {
    const char16_t lowered = ascii_lower(key);
    if (method == InputMethod::VNI) {
        return lowered >= u'0' && lowered <= u'5';
    }
    return lowered == u'z' || telex_tone_keys.find(lowered) != std::u16string_view::npos;
}

void Composer::insert_before_tone_keys(char16_t key) {
    keys_.push_back(key);
    const WordBuffer& appended = buffer();
    const bool appended_valid = appended.valid();
    const std::u16string appended_text = appended.render(modern_tone);
    // The key moves in place, so the keys keep their storage whichever order stays.
    const std::size_t before_tones = keys_.size() - 1 - tone_tail_;
    std::rotate(keys_.begin() + static_cast<std::ptrdiff_t>(before_tones), keys_.end() - 1,
                keys_.end());
    const WordBuffer& word = buffer();
    // Only the order of the keys shown as typed may change, never the word.
    if (word.valid() != appended_valid || word.render(modern_tone) != appended_text) {
        std::rotate(keys_.begin() + static_cast<std::ptrdiff_t>(before_tones),
                    keys_.begin() + static_cast<std::ptrdiff_t>(before_tones) + 1, keys_.end());
        tone_tail_ = 0;
    }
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
            text_ = word.typed();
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
    if (word.valid() && auto_restore && word.ends_short_of_syllable()) {
        return word.typed();
    }
    if (word.valid() && !keeps_horned_end_ && word.unhorned_at_end()) {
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
    return word.valid() && !word.ends_short_of_syllable();
}

bool Composer::backspace() {
    if (keys_.empty()) {
        return false;
    }
    if (!raw_ && erase_stray_key()) {
        keeps_horned_end_ = shows_horned_end();
        return true;
    }
    std::u16string shorter = text();
    shorter.pop_back();
    // The user's keys say what later keys do (and are what a word shows as typed); keys made up
    // from the screen only where no keys of the user's show it.
    if (raw_ || !erase_last_letter(shorter)) {
        load(std::move(shorter));
    }
    keeps_horned_end_ = shows_horned_end();
    return true;
}

bool Composer::erase_stray_key() {
    // Tone keys a Backspace left at the end are not the last typed: the key is not known.
    if (tone_tail_ != 0 || !shows_typed(buffer())) {
        return false;
    }
    const std::u16string_view before(keys_.data(), keys_.size() - 1);
    const WordBuffer& word = replay_.fold(before, method);
    // A tone key that undid the tone is the letter itself (ass shows as): its Backspace erases
    // that letter, not the escape (as, not á).
    if (shows_typed(word) || (is_tone_key(keys_.back()) && word.tone != Tone::None)) {
        return false;
    }
    // Erasing the key that made the word no Vietnamese gives back the word shown before it.
    keys_.pop_back();
    forget_text();
    return true;
}

bool Composer::shows_horned_end() const {
    if (raw_) {
        return false;
    }
    const WordBuffer& word = buffer();
    return !shows_typed(word) && word.valid() && word.unhorned_at_end();
}

bool Composer::shows(const WordBuffer& word, const std::u16string& text) const {
    // A rendered word has one code unit per letter, so most words that come back otherwise are
    // told apart by their length before they are rendered.
    return shows_typed(word)
               ? word.typed() == text
               : word.letters.size() == text.size() && word.render(modern_tone) == text;
}

bool Composer::erase_last_letter(std::u16string& shown) {
    buffer();
    const std::size_t letter_key = replay_.last_letter_key();
    if (letter_key == std::u16string::npos) {
        return false;
    }
    // The keys after the letter's own key only marked letters or set the tone. Those that
    // marked the erased letter go with it: the fewest keys are taken that show the shorter word.
    const std::size_t later = keys_.size() - letter_key - 1;
    constexpr std::size_t most_later_keys = 4;  // marks and a tone: 16 tries at most
    if (later > most_later_keys) {
        return false;
    }
    const unsigned subsets = 1u << later;
    for (int removed_count = 0; removed_count <= static_cast<int>(later); ++removed_count) {
        for (unsigned removed = 0; removed < subsets; ++removed) {
            if (std::popcount(removed) != removed_count) {
                continue;
            }
            std::u16string keys = keys_.substr(0, letter_key);
            std::size_t kept_tone_keys = 0;
            for (std::size_t i = 0; i < later; ++i) {
                if ((removed & (1u << i)) == 0) {
                    const char16_t key = keys_[letter_key + 1 + i];
                    keys.push_back(key);
                    kept_tone_keys = is_tone_key(key) ? kept_tone_keys + 1 : 0;
                }
            }
            if (shows(replay_.fold(keys, method), shown)) {
                keys_ = std::move(keys);
                tone_tail_ = kept_tone_keys;
                text_ = std::move(shown);
                text_options_ = options();
                return true;
            }
        }
    }
    return false;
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

void Composer::load_word(const std::u16string& shown, std::u16string_view keys) {
    if (!keys.empty() && shows(replay_.fold(keys, method), shown)) {
        keys_ = keys;
        raw_ = false;
        tone_tail_ = 0;
        text_ = shown;
        text_options_ = options();
    } else {
        load(shown);
    }
    // Re-opened as the screen shows it, the word ends as it did.
    keeps_horned_end_ = shows_horned_end();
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

    tone_tail_ = 0;
    if (shows(replay_.fold(keys, method), shown)) {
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
