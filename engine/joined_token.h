#pragma once

// Words joined by @ . / \ : _ or a digit, with no blank between them, form one token: an
// address, a path, an identifier. Such a token is no Vietnamese text when a joining character
// never stands between Vietnamese words (@ \ _ and digits), or when one of its words cannot be
// a syllable (and/or, www.vnexpress.net); vâng/không and "Nội.Tiếp" stay Vietnamese. Once the
// next word of the token begins, the word before the join is given back as typed and the new
// word is typed literally. Nothing is decided at the joining character itself: a full stop or a
// slash after a word is ordinary punctuation until a letter follows it at once.

#include <optional>
#include <string>

#include "engine/composer.h"
#include "engine/word_end.h"

namespace hv::engine {

class JoinedToken {
  public:
    // A word ends showing `shown`; the composer still holds its keys.
    void word_ended(const Composer& composer, const std::u16string& shown);
    // A character typed after a word end, the ending character included; 0 for a key that is
    // no character (an arrow, Enter, a shortcut), which ends the token.
    void character_typed(char16_t character);
    // The first key of a word is about to reach the empty composer. In a token that is no
    // Vietnamese text, the composer is set to type the word literally, and the edit that
    // gives back the word before the join as typed is returned when it was shown otherwise
    // (`before` and `after` end with the joining characters).
    std::optional<TextEdit> word_starts(Composer& composer);
    void forget();

  private:
    std::u16string keys_;        // the keys of the token's last word
    std::u16string shown_;       // how that word is shown; empty when it is not to be edited
    std::u16string joiners_;     // the joining characters typed since it ended
    bool has_word_ = false;      // the token has a word
    bool not_syllable_ = false;  // some word of the token cannot be a Vietnamese syllable
    bool literal_ = false;       // the token is known to be no Vietnamese text
};

// True for the characters that join the words of one token.
bool is_joining_character(char16_t character);

}  // namespace hv::engine
