#include "engine/word_in_context.h"

#include <utility>

namespace hv::engine {

EndedWord end_word_in_context(WordEnd& word_end, SentenceLanguage& sentence, JoinedToken& token,
                              const Composer& composer, char16_t character) {
    EndedWord ended;
    const bool vietnamese_before = sentence.reads_vietnamese();
    ended.text = sentence.settle(composer, word_end.end_word(composer));
    ended.earlier = sentence.take_correction();
    ended.text = token.word_ended(composer, std::move(ended.text), character,
                                  sentence.reads_vietnamese(), vietnamese_before);
    // Both are taken, so that neither is held on to; a sentence's correction covers words
    // apart, a token's words joined, so at most one of them is there.
    if (std::optional<TextEdit> in_token = token.take_correction()) {
        ended.earlier = std::move(in_token);
    }
    return ended;
}

}  // namespace hv::engine
