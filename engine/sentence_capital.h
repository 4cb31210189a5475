#pragma once

// The first letter of a sentence typed as a capital: after . ? or ! and a blank or a line end, and
// after an empty line (a new paragraph). A line end after a line that ends otherwise (code, a
// list, a chat message without a full stop) does not begin a sentence for sure. Never after a token
// that holds a dot (v.v., e.g., google.com.), a digit (1.5., 2020.), a word in capitals (TP.,
// UBND.), a single letter, or a short abbreviation written with a dot (Mr., Dr., etc.): a dot there
// ends the abbreviation, not the sentence. Where the text before the caret is not known (a click,
// another window), no capital is due: the caret may be anywhere in the text, unless the field
// tells that it stands at its start.

#include <string>

namespace hv::engine {

class SentenceCapital {
  public:
    bool on = false;

    // The key that begins a word: its capital when a sentence begins here, else the key.
    char16_t first_key(char16_t key);
    // Any key of a word after its first.
    void key_typed() { given_ = 0; }
    // A word ended showing `shown`.
    void word_ended(const std::u16string& shown);
    // A character typed outside a word (the one that ended it included); 0 for a key that types
    // none.
    void character_typed(char16_t character);
    // A Backspace right after a capital this gave: the small letter the user typed, once; 0
    // otherwise.
    char16_t take_back();
    // The text before the caret is no longer known.
    void forget();
    // The caret stands at the start of a field: its first letter begins a sentence.
    void field_start();

  private:
    std::u16string token_;       // what is typed since the last blank
    bool due_ = false;           // the next letter begins a sentence
    bool line_has_text_ = true;  // something was typed on the line, or nothing is known of it
    char16_t given_ = 0;         // the small letter of the capital just given
};

}  // namespace hv::engine
