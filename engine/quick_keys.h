#pragma once

// Shortcuts for consonants that other Vietnamese typing programs taught their users. Quick Telex
// doubles a letter for a pair at a word's start (cc ch, gg gi, kk kh, nn ng, pp ph, qq qu, tt th;
// typing the letter a third time gives the two letters back); quick start consonants read f, j
// and w at a word's start as ph, gi and qu where only that makes a syllable (fa pha, wan quan;
// wa stays ưa, f alone stays f); quick end consonants read g, h and k at a word's end as ng, nh
// and ch where only that makes a syllable in use (bag bang, sak sách).
//
// A word starts after a blank, an opening bracket or quote, or where nothing is known before it,
// and ends as a word of its own: never inside a token (viettel, file.cc, x.f, PPPOE_SES, wg_cmd).
// With Keep English on, a word whose keys as typed are an English word stays as typed (for, cook),
// and so does a quick Telex word that becomes no syllable or one without a vowel but y (ppm, tty):
// abbreviations.

#include <string>

#include "engine/composer.h"

namespace hv::engine {

class QuickKeys {
  public:
    bool telex_pairs = false;
    bool start_consonants = false;
    bool end_consonants = false;
    bool keep_english = false;

    // Puts a key of the word being typed into the composer, as the options read it.
    void push_key(Composer& composer, char16_t key);
    // The word is about to end with `ending` (0 for no character): the composer takes the word as
    // the options finish it.
    void finish_word(Composer& composer, char16_t ending);
    // A character typed outside a word (the one that ended it included); 0 for a key that types
    // none.
    void character_typed(char16_t character);
    // The text before the caret is no longer known.
    void forget();

  private:
    bool on(const Composer& composer) const {
        return composer.method == InputMethod::Telex &&
               (telex_pairs || start_consonants || end_consonants);
    }
    void start_word(const Composer& composer);
    bool doubled_pair(Composer& composer, char16_t key);
    void read_start_consonant(Composer& composer);

    bool at_word_start_ = true;   // the last character typed outside a word lets a word start
    bool word_at_start_ = false;  // the word being typed began where a word starts
    std::u16string typed_;        // the keys of the word as the user typed them
    std::u16string held_;         // the composer's keys after this object last changed them
    bool pair_doubled_ = false;   // typed_ begins with a doubled letter read as its pair
};

}  // namespace hv::engine
