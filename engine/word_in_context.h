#pragma once

#include <optional>
#include <string>

#include "engine/composer.h"
#include "engine/joined_token.h"
#include "engine/sentence_language.h"
#include "engine/word_end.h"

namespace hv::engine {

// A word that ended, as its sentence and its token show it, and the edit of the words before it
// that its end decided (a sentence settled as English, a token read as an address), if any.
struct EndedWord {
    std::u16string text;
    std::optional<TextEdit> earlier;
};

// Ends the composer's word through shorthand and the English words, then its sentence, then its
// token: one path for the keystroke pipeline and the compose tool's model of the screen.
// `character` is what the key that ended the word types, 0 for none.
EndedWord end_word_in_context(WordEnd& word_end, SentenceLanguage& sentence, JoinedToken& token,
                              const Composer& composer, char16_t character);

}  // namespace hv::engine
