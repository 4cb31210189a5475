#include "engine/sentence_language.h"

#include <algorithm>

#include "engine/joined_token.h"
#include "engine/letters.h"
#include "engine/word_lists.h"

namespace hv::engine {

namespace {

// Scores above 0 read the word as English. The sentence counts a composed word with a mark
// three times as much as an English one: English terms are common in Vietnamese text, marked
// words in English text are not. A full sentence outweighs the frequencies but for the most
// lopsided words (of against ò). Tuned with tools/measure-mixed-typing on its tuned sources.
constexpr int english_weight = 2;
constexpr int syllable_weight = 3;
constexpr int english_bias = -2;
constexpr int sentence_weight = 2;
constexpr int english_evidence = 1;
constexpr int vietnamese_evidence = -3;
constexpr int evidence_limit = 3;
// A word this lopsided says as much about its sentence as an unambiguous one.
constexpr int lopsided_score = 4;
// Above what the fullest Vietnamese sentence weighs.
constexpr int out_of_order_score = sentence_weight * evidence_limit + 1;
// How far back a correction reaches: a sentence's opening words. The room for them is taken
// once and kept, so that the memory held does not change from sentence to sentence.
constexpr std::size_t max_pending_units = max_corrected_characters;
constexpr std::size_t max_pending_key_units = 96;
// Capitals up to this long are more often an abbreviation than an English word.
constexpr std::size_t max_abbreviation_letters = 4;

// One of the most common syllables reads as lopsided as the most common English words (sĩ and
// six), so that only a sentence already English takes its keys for the English word.
int frequency_score(const AmbiguousReading& reading) {
    const int score = english_weight * reading.english_class -
                      syllable_weight * reading.syllable_class + english_bias;
    return reading.common_syllable ? std::min(score, -lopsided_score) : score;
}

// Capitals that begin with a vowel and that Telex changes by a tone alone (URI, ỦI; ESC, ÉC):
// English abbreviations and names take that shape by chance, while a Vietnamese word in capitals
// is a heading or a placeholder among other capitals words (ẢNH ĐẸP) or starts with a consonant
// (KHÓA, TÊN). A single letter in capitals is a capitalized word (Ý, Ả Rập).
bool has_abbreviation_shape(const Composer& composer, std::u16string_view composed) {
    const std::u16string& keys = composer.keys();
    constexpr std::u16string_view vowels = u"AEIOUY";
    if (!is_capitals_word(keys) || vowels.find(keys[0]) == std::u16string_view::npos ||
        composed.size() < 2 || composed == keys || !composer.ends_as_syllable()) {
        return false;
    }
    return !has_mark(composed);
}

// The readings of keys that a sentence weighs. A word of SCOWL's larger lists or an
// abbreviation (max, conf) is too rare an English word to be taken for one against a syllable in
// use: those keys (cos, có; bor, bỏ) are the syllable, and say so, as any other.
std::optional<AmbiguousReading> sentence_reading(std::u16string_view keys) {
    const std::optional<AmbiguousReading> reading = ambiguous_reading(keys);
    if (reading && reading->english_class == 0 && !reading->out_of_order &&
        syllable_is_more_common(*reading)) {
        return std::nullopt;
    }
    return reading;
}

bool ends_sentence(char16_t character) {
    return character == 0 || character == u'.' || character == u'!' || character == u'?' ||
           character == u'\n' || character == u'\r' || character == u'\t';
}

}  // namespace

bool syllable_is_more_common(const AmbiguousReading& reading) {
    return frequency_score(reading) <= -lopsided_score;
}

std::u16string SentenceLanguage::settle(const Composer& composer, std::u16string shown) {
    correction_.reset();
    if (composer.empty()) {
        return shown;  // a key after a word end: character_typed says what it does
    }
    capitals_wait_ = false;
    std::u16string result = settle_word(composer, std::move(shown));
    // Capitals with a mark or a tone make a run of Vietnamese capitals, which capitals that say
    // nothing (TRONG) carry on; capitals that wait for the next word do not.
    const std::u16string& keys = composer.keys();
    capitals_vietnamese_ = keep_english && is_capitals_word(keys) && !composer.raw() &&
                           !capitals_wait_ &&
                           (result != keys ? result == composer.final_text()
                                           : capitals_vietnamese_ && composer.ends_as_syllable());
    return result;
}

std::u16string SentenceLanguage::settle_word(const Composer& composer, std::u16string shown) {
    if (composer.raw()) {
        drop_pending();
        return shown;
    }
    if (after_joiner_) {
        // A word of a token, which the token may still show otherwise.
        after_joiner_ = false;
        drop_pending();
        return shown;
    }
    const std::u16string& keys = composer.keys();
    const std::u16string composed = composer.final_text();
    // Capitals abbreviations, as common in Vietnamese text as in English, say neither; among
    // Vietnamese capitals they are the syllable (KHÔNG CÓ BẢO HÀNH GÌ CẢ).
    const bool listed = shown == keys && shown != composed && is_capitals_abbreviation(keys);
    const bool shaped =
        keep_english && shown == composed && has_abbreviation_shape(composer, composed);
    if (listed || shaped) {
        if (capitals_vietnamese_) {
            drop_pending();
            return composed;
        }
        if (shaped && evidence_ == 0 && pending_text_.empty()) {
            // First in its sentence, as a word typed alone: the syllable, until the next word
            // says whether it heads Vietnamese capitals.
            add_pending(composed, keys, 0, true);
            capitals_wait_ = true;
            return composed;
        }
        drop_pending();
        return keys;
    }
    // Abbreviations in capitals (PCR, URL, GIMP) are as common in Vietnamese text as in English,
    // and a short Vietnamese line with two of them would otherwise read English (PCR PID sẽ):
    // they say nothing of the sentence, and only settle the words before them by those words'
    // own frequency (lost my CLS; Mô tả URL). Longer capitals are English words (FALSE, INPUT).
    const bool abbreviation_shaped =
        is_capitals_word(keys) && keys.size() <= max_abbreviation_letters;
    int says = 0;
    if (shown != composed) {
        // A shorthand expansion says nothing; a word WordEnd kept as English does.
        if (shown == keys) {
            says = english_evidence;
        } else {
            drop_pending();
            return shown;
        }
    } else if (composed == keys) {
        if (!composer.ends_as_syllable()) {
            says = english_evidence;  // typed unchanged, and no Vietnamese word: file, with
        }
    } else if (!composer.ends_as_syllable()) {
        // composed, but no syllable: says nothing
    } else if (const std::optional<AmbiguousReading> reading =
                   keep_english ? sentence_reading(keys) : std::nullopt) {
        // Keys no Telex writer types for the syllable (dwarf, reset) outweigh any sentence.
        const int score = reading->out_of_order ? out_of_order_score : frequency_score(*reading);
        if (evidence_ == 0) {
            // Nothing to go by yet: Vietnamese, as a word typed alone must stay, until a later
            // word of the sentence says otherwise. Two words that are far more often English
            // say so together (if ... has): two rare syllables seldom meet.
            if (!add_pending(shown, keys, score)) {
                drop_pending();  // too far back: a new run starts with this word
                add_pending(shown, keys, score);
            }
            if (score >= lopsided_score && ++pending_lopsided_ >= 2) {
                add_evidence(english_evidence);
                remove_last_pending();  // this word goes out with its own word end
                TextEdit edit = settle_pending(false);
                if (edit.before != edit.after) {
                    correction_ = std::move(edit);
                }
                return keys;
            }
            return shown;
        }
        const bool english = reads_english(score);
        if (english && score >= lopsided_score) {
            add_evidence(english_evidence);
        } else if (!english && score <= -lopsided_score) {
            add_evidence(vietnamese_evidence);
        }
        return english ? keys : shown;
    } else {
        says = vietnamese_evidence;
    }
    if (says == english_evidence && abbreviation_shaped) {
        // By their frequency alone; one that reads English then makes the sentence English
        // with the capitals (If a FILE is), and so does a word far more often English after
        // them (RSA bits), as two such words do.
        TextEdit edit = settle_pending(false);
        if (edit.before != edit.after) {
            add_evidence(english_evidence);
            if (keep_english) {
                correction_ = std::move(edit);
            }
        } else if (evidence_ == 0) {
            pending_lopsided_ = 1;
        }
        return shown;
    }
    if (says == 0) {
        if (!pending_text_.empty() && !add_pending(shown, {}, 0)) {
            drop_pending();  // a correction must cover everything up to the word that settles
        }
        return shown;
    }
    add_evidence(says);
    TextEdit edit = settle_pending(says == vietnamese_evidence && is_capitals_word(keys));
    if (keep_english && edit.before != edit.after) {
        correction_ = std::move(edit);
    }
    return shown;
}

bool SentenceLanguage::reads_english(int score) const {
    // A tie goes to the sentence.
    const int total = score + sentence_weight * evidence_;
    return total > 0 || (total == 0 && evidence_ > 0);
}

TextEdit SentenceLanguage::settle_pending(bool vietnamese_capitals) {
    TextEdit edit{pending_text_, {}};
    std::size_t copied = 0;
    for (std::size_t i = 0; i < pending_word_count_; ++i) {
        const PendingWord& word = pending_words_[i];
        edit.after.append(pending_text_, copied, word.at - copied);
        if (word.capitals ? !vietnamese_capitals : reads_english(word.score)) {
            edit.after.append(pending_keys_, word.keys_at, word.keys_length);
        } else {
            edit.after.append(pending_text_, word.at, word.length);
        }
        copied = word.at + word.length;
    }
    edit.after.append(pending_text_, copied);
    drop_pending();
    return edit;
}

bool SentenceLanguage::add_pending(std::u16string_view shown, std::u16string_view keys, int score,
                                   bool capitals) {
    if (pending_text_.capacity() < max_pending_units) {
        pending_text_.reserve(max_pending_units);
        pending_keys_.reserve(max_pending_key_units);
    }
    if (pending_text_.size() + shown.size() > max_pending_units ||
        pending_keys_.size() + keys.size() > max_pending_key_units ||
        (!keys.empty() && pending_word_count_ == pending_words_.size())) {
        return false;
    }
    if (!keys.empty()) {
        pending_words_[pending_word_count_++] = PendingWord{
            pending_text_.size(), shown.size(), pending_keys_.size(), keys.size(), score, capitals};
        pending_keys_ += keys;
    }
    pending_text_ += shown;
    return true;
}

void SentenceLanguage::remove_last_pending() {
    const PendingWord& word = pending_words_[--pending_word_count_];
    pending_text_.resize(word.at);
    pending_keys_.resize(word.keys_at);
}

void SentenceLanguage::drop_pending() {
    pending_text_.clear();
    pending_keys_.clear();
    pending_word_count_ = 0;
    pending_lopsided_ = 0;
}

void SentenceLanguage::add_evidence(int says) {
    evidence_ = std::clamp(evidence_ + says, -evidence_limit, evidence_limit);
}

std::optional<TextEdit> SentenceLanguage::take_correction() {
    std::optional<TextEdit> correction = std::move(correction_);
    correction_.reset();
    return correction;
}

void SentenceLanguage::character_typed(char16_t character) {
    if (ends_sentence(character)) {
        forget();
        return;
    }
    after_joiner_ = is_joining_character(character);
    if (pending_text_.empty()) {
        return;
    }
    // Within a sentence a correction reaches back over blanks and the punctuation that stays
    // as it is; a joining character may have had its token edited.
    if (is_joining_character(character) ||
        !add_pending(std::u16string_view(&character, 1), {}, 0)) {
        drop_pending();
    }
}

void SentenceLanguage::forget() {
    evidence_ = 0;
    capitals_vietnamese_ = false;
    after_joiner_ = false;
    drop_pending();
    correction_.reset();
}

}  // namespace hv::engine
