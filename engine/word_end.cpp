#include "engine/word_end.h"

#include <algorithm>
#include <vector>

#include "engine/letters.h"
#include "engine/word_lists.h"

namespace hv::engine {

namespace {
// Stands for the separator typed after a word, in a text edit that deletes it.
constexpr char16_t separator_stand_in = u'\uFFFF';

// The dictionary writes some syllables with the tone placed the other way (loà, toé): either
// placement counts.
bool composes_to_syllable(const Composer& composer, const std::u16string& composed) {
    if (is_common_vietnamese_syllable(composed)) {
        return true;
    }
    Composer other = composer;
    other.modern_tone = !other.modern_tone;
    return is_common_vietnamese_syllable(other.final_text());
}

// Telex types a tone or mark letter itself when it is doubled, which a word that cannot be
// Vietnamese shows as one letter (tesst gives test; verneed, verned). The keys are one such pair
// longer than the word shown, with no third of the letter: three of them are the escape of a
// doubled letter (Rosss, Ross).
bool undoes_one_doubled_letter(std::u16string_view keys, std::u16string_view shown) {
    constexpr std::u16string_view telex_mark_keys = u"aeod";
    if (keys.size() != shown.size() + 1) {
        return false;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const char16_t key = ascii_lower(keys[i]);
        if (keys[i] != keys[i - 1] || (telex_tone_keys.find(key) == std::u16string_view::npos &&
                                       telex_mark_keys.find(key) == std::u16string_view::npos)) {
            continue;
        }
        const bool tripled =
            (i + 1 < keys.size() && keys[i + 1] == keys[i]) || (i >= 2 && keys[i - 2] == keys[i]);
        return !tripled && keys.substr(0, i) == shown.substr(0, i) &&
               keys.substr(i + 1) == shown.substr(i);
    }
    return false;
}

// Capitals up to this long are more often an abbreviation than a word.
constexpr std::size_t max_abbreviation_letters = 4;

// The English words no list ranks above: SCOWL's size 10.
constexpr int most_common_english_class = 5;

// Keys that double a tone key in Telex (buss, hiss) spell a rarer English word, if any: they are
// how a Telex writer types one of the most common English words, which a single key would
// compose (bus, bú; his, hí). Keys as common as that word are the word typed (off, of; ass, as).
bool escapes_common_english_word(const Composer& composer, std::u16string_view composed) {
    if (composer.method != InputMethod::Telex ||
        !undoes_one_doubled_letter(composer.keys(), composed) ||
        is_frequent_doubled_key_word(composer.keys())) {
        return false;
    }
    const std::optional<AmbiguousReading> reading = ambiguous_reading(composed);
    return reading && reading->english_class >= most_common_english_class;
}

// A capital after a small letter (TeX, LyX, GhostScript): a name's spelling, never a Vietnamese
// word's, which is small letters, capitalized or in capitals.
bool has_inner_capital(std::u16string_view keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (is_ascii_upper(keys[i]) && is_ascii_lower(keys[i - 1])) {
            return true;
        }
    }
    return false;
}

// Capitals whose keys no Telex writer types a syllable with (ASF, EXE): abbreviations take that
// shape by chance.
bool capitals_typed_out_of_order(const Composer& composer) {
    constexpr std::size_t max_abbreviation_keys = 5;
    const std::u16string& keys = composer.keys();
    return composer.method == InputMethod::Telex && keys.size() <= max_abbreviation_keys &&
           is_capitals_word(keys) && typed_out_of_order(keys);
}

// Characters as the target erases them: a surrogate pair is one.
std::size_t character_count(std::u16string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char16_t unit) { return unit < 0xDC00 || unit > 0xDFFF; }));
}

// The letters the keys compose, whether or not they make a syllable (ddc gives đc, which the
// word shows as its keys), in either tone placement: the letters an abbreviation beyond ASCII is
// written with. Nothing when they are ASCII, as an abbreviation of keys is matched on the keys.
std::vector<std::u16string> composed_letters(const Composer& composer) {
    std::vector<std::u16string> letters;
    Composer composing = composer;
    composing.auto_restore = false;
    for (const bool modern : {composer.modern_tone, !composer.modern_tone}) {
        composing.modern_tone = modern;
        std::u16string text = composing.final_text();
        if (std::any_of(text.begin(), text.end(), [](char16_t ch) { return ch >= 0x80; }) &&
            std::find(letters.begin(), letters.end(), text) == letters.end()) {
            letters.push_back(std::move(text));
        }
    }
    return letters;
}

}  // namespace

bool WordEnd::joins_word(const Composer& composer, char16_t key) const {
    if (!is_ascii_digit(key) || !shorthand || slot_ == nullptr || composer.raw()) {
        return false;
    }
    const std::u16string& keys = composer.keys();
    if (std::any_of(keys.begin(), keys.end(), is_ascii_digit)) {
        return true;
    }
    // The word does not end at the digit when it begins an abbreviation either: a digit is no
    // word end in VNI, so in Telex it expands nothing (ko2 stays as typed).
    const std::shared_ptr<const ShorthandTable> table = slot_->load();
    if (!table) {
        return false;
    }
    if (table->begins_abbreviation(keys.empty() ? std::u16string_view(&key, 1)
                                                : std::u16string_view(keys))) {
        return true;
    }
    return table->spelled_in_letters() &&
           std::ranges::any_of(composed_letters(composer), [&table](const std::u16string& letters) {
               return table->begins_abbreviation(letters);
           });
}

std::u16string WordEnd::end_word(const Composer& composer) {
    std::u16string composed = composer.final_text();
    if (composer.empty()) {
        return composed;  // nothing ended: the last word and its expansion stay
    }
    expansion_.clear();
    suppressed_.clear();
    std::u16string taken_back = std::move(taken_back_);
    taken_back_.clear();
    if (composer.raw()) {
        return composed;
    }
    const std::u16string& keys = composer.keys();
    if (keys == taken_back) {
        // Stays unexpanded, also when a Backspace re-opens it and it ends again.
        suppressed_ = composed;
        abbreviation_ = keys;
        return composed;
    }
    if (shorthand && slot_ != nullptr) {
        if (const std::shared_ptr<const ShorthandTable> table = slot_->load()) {
            std::optional<std::u16string> expansion = table->expand(keys);
            if (!expansion && table->spelled_in_letters()) {
                for (const std::u16string& letters : composed_letters(composer)) {
                    if ((expansion = table->expand(letters))) {
                        break;
                    }
                }
            }
            if (expansion) {
                expansion_ = *expansion;
                abbreviation_ = keys;
                return std::move(*expansion);
            }
        }
    }
    if (keep_english && composed != keys &&
        (((is_common_english_word(keys) || has_inner_capital(keys)) &&
          !composes_to_syllable(composer, composed) &&
          !escapes_common_english_word(composer, composed)) ||
         is_capitals_abbreviation(keys) || capitals_typed_out_of_order(composer))) {
        return keys;
    }
    // A doubled tone or mark letter in a word that is no Vietnamese is the English spelling
    // (diffstat, passwd, verneed), unless the one letter makes an English word (tesst, test).
    if (keep_english && composer.method == InputMethod::Telex && !composer.ends_as_syllable() &&
        undoes_one_doubled_letter(keys, composed) && !is_common_english_word(composed) &&
        !ambiguous_reading(composed)) {
        return keys;
    }
    // Keys typed as no Telex writer types a syllable, for one no one uses (anfa, ần), spell a
    // loanword or a name as typed, but for an English word's keys (here, hể; wars, ứa), which
    // their sentence reads. Capitals as short as an abbreviation that make no syllable in use
    // either are one (AAC, ÂC; DER, DẺ). A syllable in use is composed however it was typed, and
    // an escape (WWMF) is no syllable.
    if (keep_english && composer.method == InputMethod::Telex && composed != keys &&
        ((is_capitals_word(keys) && keys.size() <= max_abbreviation_letters &&
          !std::ranges::all_of(composed, is_ascii_letter)) ||
         (typed_out_of_order(keys) && !ambiguous_reading(keys))) &&
        !composes_to_syllable(composer, composed)) {
        return keys;
    }
    return composed;
}

bool typed_out_of_order(std::u16string_view keys) {
    // Only a tone key or a mark key after a tone key can change what a tone key did: most words
    // are told so without composing them again.
    constexpr std::u16string_view mark_keys = u"aeowd";
    const auto first_tone = std::ranges::find_if(keys, [](char16_t key) {
        return telex_tone_keys.find(ascii_lower(key)) != std::u16string_view::npos;
    });
    if (first_tone == keys.end() || std::none_of(first_tone + 1, keys.end(), [&](char16_t key) {
            const char16_t small = ascii_lower(key);
            return telex_tone_keys.find(small) != std::u16string_view::npos ||
                   mark_keys.find(small) != std::u16string_view::npos;
        })) {
        return false;
    }
    Composer replay;
    std::optional<Tone> tone;
    std::size_t marks = 0;
    for (const char16_t key : keys) {
        replay.push_key(key);
        std::optional<Tone> now;
        std::size_t now_marks = 0;
        for (const char16_t shown : replay.text()) {
            const DecomposedLetter letter = decompose_letter(shown);
            if (letter.found && letter.tone != Tone::None) {
                now = letter.tone;
            }
            now_marks += letter.found && letter.mark != Mark::None ? 1 : 0;
        }
        if (tone && ((now && *now != *tone) || now_marks > marks)) {
            return true;
        }
        tone = now;
        marks = now_marks;
    }
    return false;
}

bool within_correction_reach(std::u16string_view before, std::u16string_view after) {
    const auto differs = std::ranges::mismatch(before, after).in1;
    return static_cast<std::size_t>(before.end() - differs) <= max_corrected_characters;
}

std::optional<TextEdit> WordEnd::take_back(LastWord& last_word, Composer& composer) {
    if (!composer.empty() || !last_word.reopens_on_backspace()) {
        return std::nullopt;
    }
    if (!suppressed_.empty() && last_word.word() == suppressed_) {
        taken_back_ = abbreviation_;  // the Backspace re-opens it as usual
        return std::nullopt;
    }
    if (expansion_.empty() || last_word.word() != expansion_) {
        return std::nullopt;
    }
    if (character_count(expansion_) + 1 > max_taken_back_characters) {
        // Re-opened, the expansion would be taken for one word of the composer.
        last_word.forget();
        expansion_.clear();
        return std::nullopt;
    }
    TextEdit edit{expansion_ + separator_stand_in, abbreviation_};
    last_word.forget();
    composer.load_word(abbreviation_);
    taken_back_ = abbreviation_;
    expansion_.clear();
    return edit;
}

void WordEnd::forget() {
    expansion_.clear();
    abbreviation_.clear();
    taken_back_.clear();
    suppressed_.clear();
}

}  // namespace hv::engine
