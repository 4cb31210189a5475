#include "engine/quick_keys.h"

#include <string_view>

#include "engine/letters.h"
#include "engine/word_lists.h"

namespace hv::engine {

namespace {

// The letter a doubled first letter gives its pair with, by position: cc ch, gg gi ...
constexpr std::u16string_view pair_firsts = u"cgknpqt";
constexpr std::u16string_view pair_seconds = u"hihghuh";

char16_t in_case_of(char16_t key, char16_t letter) {
    return is_ascii_upper(key) ? ascii_upper(letter) : letter;
}

// A word that starts after these is a word of its own, not the rest of a token.
bool lets_word_start(char16_t character) {
    return character == 0 || character == u' ' || character == u'\t' || character == u'\n' ||
           std::u16string_view(u"([{\"'<").find(character) != std::u16string_view::npos;
}

// A word that ends with these goes on as a token (an identifier, a path, a number): the word
// before them is the token's own keys.
bool joins_token(char16_t ending) {
    return is_ascii_letter(ending) || is_ascii_digit(ending) ||
           std::u16string_view(u"_/\\@=-'").find(ending) != std::u16string_view::npos;
}

// A quick consonant is read only into a syllable known in use; such are known only with a
// mark, a tone or đ. A plain result (fan phan, log long) is as often an English word.
bool in_use(const Composer& word) {
    if (!word.ends_as_syllable()) {
        return false;
    }
    const std::u16string& text = word.text();
    for (char16_t letter : text) {
        if (letter >= 0x80) {
            return is_common_vietnamese_syllable(text);
        }
    }
    return false;
}

Composer folded(const Composer& options, std::u16string_view keys) {
    Composer word = options;
    word.reset();
    for (char16_t key : keys) {
        word.push_key(key);
    }
    return word;
}

bool has_vowel_but_y(std::u16string_view text) {
    for (char16_t letter : text) {
        const DecomposedLetter parts = decompose_letter(letter);
        const char16_t base = ascii_lower(parts.found ? parts.base : letter);
        if (std::u16string_view(u"aeiou").find(base) != std::u16string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

void QuickKeys::start_word(const Composer& composer) {
    typed_.clear();
    held_.clear();
    pair_doubled_ = false;
    word_at_start_ = at_word_start_ && composer.method == InputMethod::Telex;
}

void QuickKeys::push_key(Composer& composer, char16_t key) {
    if (!on(composer)) {
        composer.push_key(key);
        return;
    }
    if (composer.empty()) {
        start_word(composer);
    } else if (composer.keys() != held_ || composer.raw()) {
        word_at_start_ = false;  // changed where the options did not see it (a Backspace)
    }
    typed_.push_back(key);
    if (!word_at_start_) {
        composer.push_key(key);
        return;
    }
    if (!(telex_pairs && doubled_pair(composer, key))) {
        composer.push_key(key);
        if (start_consonants) {
            read_start_consonant(composer);
        }
    }
    held_ = composer.keys();
}

bool QuickKeys::doubled_pair(Composer& composer, char16_t key) {
    const std::size_t pair = pair_firsts.find(ascii_lower(key));
    if (pair == std::u16string_view::npos || ascii_lower(typed_[0]) != ascii_lower(key)) {
        return false;
    }
    if (typed_.size() == 2) {
        composer.push_key(in_case_of(key, pair_seconds[pair]));
        pair_doubled_ = true;
        return true;
    }
    if (typed_.size() == 3 && pair_doubled_) {
        // The letter a third time: the two letters themselves (ccc cc), as typing a mark key
        // again takes its mark back.
        composer = folded(composer, typed_.substr(0, 2));
        pair_doubled_ = false;
        return true;
    }
    return false;
}

void QuickKeys::read_start_consonant(Composer& composer) {
    const char16_t first = ascii_lower(typed_[0]);
    const std::u16string_view expansion = first == u'f'   ? u"ph"
                                          : first == u'j' ? u"gi"
                                          : first == u'w' ? u"qu"
                                                          : u"";
    if (expansion.empty()) {
        return;
    }
    // In capitals when the key after it is a capital too (FAT PHAT, Fat Phat).
    const char16_t second = typed_.size() > 1 ? typed_[1] : typed_[0];
    std::u16string keys{in_case_of(typed_[0], expansion[0]), in_case_of(second, expansion[1])};
    keys.append(typed_, 1);
    Composer candidate = folded(composer, keys);
    // The key keeps what it types today where that is a syllable (wa ưa).
    const Composer as_typed = folded(composer, typed_);
    composer = !as_typed.ends_as_syllable() && in_use(candidate) ? std::move(candidate) : as_typed;
}

void QuickKeys::finish_word(Composer& composer, char16_t ending) {
    if (!on(composer) || composer.empty() || !word_at_start_ || composer.keys() != held_) {
        return;
    }
    if (joins_token(ending)) {
        if (composer.keys() != typed_) {
            composer = folded(composer, typed_);
        }
        return;
    }
    if (keep_english && composer.keys() != typed_ &&
        (is_common_english_word(typed_) ||
         (pair_doubled_ && (!composer.ends_as_syllable() || !has_vowel_but_y(composer.text()))))) {
        composer = folded(composer, typed_);
        return;
    }
    if (!end_consonants || composer.ends_as_syllable() ||
        (keep_english && is_common_english_word(composer.keys()))) {
        return;
    }
    // The final consonant's key comes before the tone keys typed after it.
    const std::u16string& keys = composer.keys();
    std::size_t last = keys.size();
    while (last > 0 && std::u16string_view(u"sfrxj").find(ascii_lower(keys[last - 1])) !=
                           std::u16string_view::npos) {
        --last;
    }
    if (last < 2) {
        return;
    }
    const char16_t final_key = keys[last - 1];
    std::u16string candidate_keys = keys.substr(0, last - 1);
    switch (ascii_lower(final_key)) {
        case u'g':
        case u'h':
            candidate_keys += in_case_of(final_key, u'n');
            candidate_keys += final_key;
            break;
        case u'k':
            candidate_keys += in_case_of(final_key, u'c');
            candidate_keys += in_case_of(final_key, u'h');
            break;
        default:
            return;
    }
    candidate_keys.append(keys, last);
    Composer candidate = folded(composer, candidate_keys);
    if (in_use(candidate)) {
        composer = std::move(candidate);
    }
}

void QuickKeys::character_typed(char16_t character) {
    at_word_start_ = lets_word_start(character);
}

void QuickKeys::forget() {
    at_word_start_ = true;
}

}  // namespace hv::engine
