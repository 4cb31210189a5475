#pragma once

// Which language a sentence is in, from the words typed so far, and what that makes of a word
// whose keys spell a common English word and whose composition is a Vietnamese syllable (this,
// thí; list, lít). Such a word is read from how common each reading is and from the sentence:
// a word shown as typed that cannot be Vietnamese (file, with) makes the sentence English, a
// composed word with a mark (tiếng) makes it Vietnamese, and counts for more, since English
// terms are common in Vietnamese text; words that read the same either way (a, con, in) say
// nothing, and neither do the ambiguous words themselves unless one reading is far more common
// (of against ò), so that one wrong guess does not carry on. Keys that type the syllable in an
// order no Telex writer uses (dwarf: the tone changed once set; reset: the mark after the tone)
// read English in any sentence. A sentence ends at . ! ? or a line end.
//
// An ambiguous word with nothing before it that says the language stays Vietnamese, as a word
// typed alone must, and is corrected with the words after it once a word settles the language
// (This is a test of what: corrected at what), or once two words far more often English meet.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/composer.h"
#include "engine/word_end.h"
#include "engine/word_lists.h"

namespace hv::engine {

// True when the syllable of an ambiguous word is the more common of its two readings, by a
// margin that no sentence is needed for (teen, tên; cow, cơ).
bool syllable_is_more_common(const AmbiguousReading& reading);

class SentenceLanguage {
  public:
    bool keep_english = false;

    // A word ends showing `shown` (what WordEnd made of it); the composer still holds its keys.
    // Returns what the word shows in this sentence.
    std::u16string settle(const Composer& composer, std::u16string shown);
    // The edit of the words before this one that the word just settled, if any: `before` is
    // what the sentence shows from its first pending word up to this word, `after` the same
    // corrected. Taken once.
    std::optional<TextEdit> take_correction();
    // A character typed after a word end, the ending character included; 0 for a key that is
    // no character (an arrow, a shortcut), after which nothing before is corrected.
    void character_typed(char16_t character);
    void forget();
    // The words so far make the sentence Vietnamese.
    bool reads_vietnamese() const { return evidence_ < 0; }

  private:
    std::u16string settle_word(const Composer& composer, std::u16string shown);
    void add_evidence(int says);
    bool reads_english(int score) const;
    // The sentence said its language: the edit that reads the pending words in it, by their
    // frequency and the sentence, and a pending capitals word as the syllable when the word that
    // said it is Vietnamese capitals.
    TextEdit settle_pending(bool vietnamese_capitals);
    void drop_pending();

    // Above 0 the sentence reads English, below 0 Vietnamese, within a small limit so that a
    // long sentence can still turn.
    int evidence_ = 0;
    // What the sentence shows since its first ambiguous word while nothing has said its
    // language, the ambiguous words in it (shown as Vietnamese) and their keys.
    bool add_pending(std::u16string_view shown, std::u16string_view keys, int score,
                     bool capitals = false);
    void remove_last_pending();
    struct PendingWord {
        std::size_t at;  // in pending_text_
        std::size_t length;
        std::size_t keys_at;  // in pending_keys_
        std::size_t keys_length;
        int score;      // the word's own frequency score
        bool capitals;  // capitals shaped as an abbreviation (URI, ỦI), shown as the syllable
    };
    std::u16string pending_text_;
    std::u16string pending_keys_;
    std::array<PendingWord, 24> pending_words_{};
    std::size_t pending_word_count_ = 0;
    int pending_lopsided_ = 0;          // pending words far more often English
    bool after_joiner_ = false;         // the last character joins a token
    bool capitals_vietnamese_ = false;  // the last word is Vietnamese in capitals (HÀNH)
    bool capitals_wait_ = false;        // the word being settled waits for the next one
    std::optional<TextEdit> correction_;
};

}  // namespace hv::engine
