#pragma once

#include <cstdint>
#include <string>

#include "engine/composer.h"

namespace hv::engine {

// The word that ended last, kept while a Backspace may still re-open it: the Backspace that
// deletes the only separator typed after the word puts the caret back at the word's end, and
// the word goes back into the composer to be edited again.
class LastWord {
  public:
    // The composer ended a word, which is shown as `final_text`; its keys re-open it when they
    // show that text, so that it goes on as typed.
    void remember(const std::u16string& final_text, const Composer& composer);
    // A key typed after a word end, the ending key included: a separator is counted while a
    // word is kept, any other key forgets the word.
    void key_typed(bool separator);
    // A Backspace typed while the composer is empty deletes one separator; the one that
    // deletes the last re-opens the word in `composer`.
    void backspace(Composer& composer);
    void forget();

    // The next Backspace typed with the composer empty re-opens the word.
    bool reopens_on_backspace() const { return separator_count_ == 1 && !last_word_.empty(); }
    const std::u16string& word() const { return last_word_; }

  private:
    std::u16string last_word_;
    std::u16string keys_;               // the keys typed for last_word_, empty when it was raw text
    std::int32_t separator_count_ = 0;  // separators typed since last_word_ ended
};

}  // namespace hv::engine
