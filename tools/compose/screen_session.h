#pragma once

#include <optional>
#include <string>

#include "engine/composer.h"
#include "engine/joined_token.h"
#include "engine/last_word.h"
#include "engine/quick_keys.h"
#include "engine/sentence_capital.h"
#include "engine/sentence_language.h"
#include "engine/shorthand.h"
#include "engine/word_end.h"

namespace hv::compose {

// Plays keys through the engine the way the keyboard hook does and keeps what the screen of a
// plain text editor would then show. One UTF-16 code unit is one key; U+0008 is Backspace,
// U+001B Esc.
class ScreenSession {
  public:
    ScreenSession(InputMethod method, bool modern_tone, bool auto_restore);

    void type(char16_t key);
    // Ends a pending word as a word end without a key does.
    void finish();

    // Expands the abbreviations of `table` at word ends.
    void use_shorthand(std::shared_ptr<const engine::ShorthandTable> table);
    // Shows common English words as typed at word ends.
    void keep_english_words(bool on) {
        word_end_.keep_english = on;
        sentence_.keep_english = on;
        quick_keys_.keep_english = on;
    }

    // Esc shows the word being typed as its keys, as the keyboard hook does with the option on.
    void esc_restores_keys(bool on) { esc_restores_ = on; }
    // The quick consonants (each as the hook's option) and the capital a sentence begins with.
    void quick_keys(bool telex_pairs, bool start_consonants, bool end_consonants) {
        quick_keys_.telex_pairs = telex_pairs;
        quick_keys_.start_consonants = start_consonants;
        quick_keys_.end_consonants = end_consonants;
    }
    void sentence_capitals(bool on) { capital_.on = on; }

    // What the editor shows: the text before the word being typed, then the word.
    std::u16string screen() const { return before_word_ + composer_.text(); }

  private:
    void type_word_key(char16_t key);
    void type_backspace();
    void type_escape();
    void end_word(std::optional<char16_t> key);

    engine::Composer composer_;
    // The screen up to the word being typed. The word itself is asked of the composer only when
    // it ends or is shown: rendering it at every key would cost the whole word each key, and
    // a long word (a pasted token, a generated file) quadratic time.
    std::u16string before_word_;
    engine::LastWord last_word_;
    engine::ShorthandSlot shorthand_;
    engine::WordEnd word_end_{&shorthand_};
    engine::JoinedToken joined_token_;
    engine::SentenceLanguage sentence_;
    engine::QuickKeys quick_keys_;
    engine::SentenceCapital capital_;
    bool esc_restores_ = false;
};

// The printable ASCII characters that are not letters: the keys after which a Backspace may
// re-open the word before them. Not Tab or a line end, which may have left the field.
bool is_separator(char16_t key);

}  // namespace hv::compose
