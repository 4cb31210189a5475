#include "engine/sentence_language.h"

#include <algorithm>

#include "engine/joined_token.h"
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
// Words and characters a correction reaches back over: a sentence's opening words.
constexpr std::size_t max_pending_pieces = 32;

int frequency_score(const AmbiguousReading& reading) {
    return english_weight * reading.english_class - syllable_weight * reading.syllable_class +
           english_bias;
}

bool ends_sentence(char16_t character) {
    return character == 0 || character == u'.' || character == u'!' || character == u'?' ||
           character == u'\n' || character == u'\r' || character == u'\t';
}

}  // namespace

std::u16string SentenceLanguage::settle(const Composer& composer, std::u16string shown) {
    correction_.reset();
    if (composer.empty()) {
        return shown;  // a key after a word end: character_typed says what it does
    }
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
                   keep_english ? ambiguous_reading(keys) : std::nullopt) {
        const int score = frequency_score(*reading);
        if (evidence_ == 0) {
            // Nothing to go by yet: Vietnamese, as a word typed alone must stay, until a later
            // word of the sentence says otherwise. Two words that are far more often English
            // say so together (if ... has): two rare syllables seldom meet.
            if (pending_.size() >= max_pending_pieces) {
                drop_pending();  // too far back: a new run starts with this word
            }
            pending_.push_back(Piece{shown, keys, score});
            if (score >= lopsided_score && ++pending_lopsided_ >= 2) {
                add_evidence(english_evidence);
                pending_.pop_back();  // this word goes out with its own word end
                TextEdit edit = settle_pending();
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
    if (says == 0) {
        if (pending_.size() >= max_pending_pieces) {
            drop_pending();  // a correction must cover every piece up to the word that settles
        } else if (!pending_.empty()) {
            pending_.push_back(Piece{shown, {}, 0});
        }
        return shown;
    }
    add_evidence(says);
    TextEdit edit = settle_pending();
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

TextEdit SentenceLanguage::settle_pending() {
    TextEdit edit;
    for (const Piece& piece : pending_) {
        edit.before += piece.shown;
        edit.after += !piece.keys.empty() && reads_english(piece.score) ? piece.keys : piece.shown;
    }
    pending_.clear();
    pending_lopsided_ = 0;
    return edit;
}

void SentenceLanguage::drop_pending() {
    pending_.clear();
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
    if (pending_.empty()) {
        return;
    }
    // Within a sentence a correction reaches back over blanks and the punctuation that stays
    // as it is; a joining character may have had its token edited.
    if (is_joining_character(character) || pending_.size() >= max_pending_pieces) {
        drop_pending();
    } else {
        pending_.push_back(Piece{std::u16string(1, character), {}, 0});
    }
}

void SentenceLanguage::forget() {
    evidence_ = 0;
    after_joiner_ = false;
    pending_.clear();
    pending_lopsided_ = 0;
    correction_.reset();
}

}  // namespace hv::engine
